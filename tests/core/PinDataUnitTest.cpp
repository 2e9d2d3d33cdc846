/*
 * Tests the data objects that the plug-in's plugs carry, which hold a pointer to an engine node
 * and a constant value: how they are copied, defaulted, refused by Maya and read back from a scene
 * file. In the fixture put() writes such an object to a plug and dataOf() reads it back, on two
 * marble textures named a and b. The copy test alone works without a scene.
 */
#include "core/PinData.h"

#include "support/LinkedPluginFixture.h"

#include <maya/MFnPluginData.h>
#include <vantor/ApiProjectManager.h>

namespace {

using namespace Vantor;
using testing::ElementsAre;
using ValueType = VantorValue::ValueType;

class PinDataInScene : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        mel("createNode vantorMarbleTexture -n a; createNode vantorMarbleTexture -n b");
    }

    static DataTexture dataOf(const std::string& plug)
    {
        const MFnPluginData fnData(plugNamed(plug).asMObject());
        // Casting to a reference makes a plug that holds another type of data throw instead of
        // yielding a null pointer.
        return dynamic_cast<const DataTexture&>(*fnData.constData());
    }

    static void put(const std::string& plug, const VantorValue& value, ApiNode* node = nullptr)
    {
        MFnPluginData fnData;
        const MObject object = fnData.create(DataTexture::id);
        DataVantor::valid(fnData.data())->m_pNode = node;
        DataVantor::valid(fnData.data())->m_Value = value;
        ASSERT_TRUE(plugNamed(plug).setValue(object));
    }
};

TEST(PinData, CopiesOnlyValidValuesOfItsOwnType)
{
    ApiNode node;
    DataTexture source, copy;
    source.m_Value = VantorValue::floatTexture(2);
    copy.copy(source);

    source.m_pNode = &node;
    // Material data does not take over texture data, so its node stays null although the source
    // now has one.
    DataMaterial other;
    other.copy(source);
    EXPECT_EQ(other.m_pNode, nullptr);

    // This type is not a valid one, so valid() rejects the source. copy() still passes on the node
    // but leaves the value alone, which keeps the 2 from the first copy.
    source.m_Value.setType(static_cast<ValueType>(78));
    EXPECT_EQ(DataVantor::valid(&source), nullptr);
    copy.copy(source);
    EXPECT_EQ(copy.m_pNode, &node);
    EXPECT_EQ(copy.m_Value.getFloat(), 2);
}

TEST_F(PinDataInScene, DefaultGivesWayToTheSourcesConstant)
{
    const MObject source = nodeNamed("a"), attribute = plugNamed("a.Power").attribute();
    // Sets b's default to 7, 8, 9 with a as the source. Whatever a's plug refers to, b must
    // receive a plain value and no engine node.
    const auto defaulted = [&] {
        EXPECT_TRUE(DataTexture::setPlugDefaultValue(nodeNamed("b"), attribute, 7.0f, 8.0f, 9.0f, &source));
        EXPECT_EQ(dataOf("b.Power").m_pNode, nullptr);
        return dataOf("b.Power").m_Value;
    };
    put("a.Power", VantorValue::floatTexture(0.5f));
    EXPECT_EQ(defaulted().type(), ValueType::FloatTexture);
    // An empty value offers no constant, so the default stands.
    put("a.Power", {});
    EXPECT_THAT(defaulted().getFloat3(), ElementsAre(7, 8, 9));

    std::vector<ApiNode*> made;
    // Makes a.Power refer to an engine node instead of holding a value. A float or RGB texture
    // node has a constant that can be read from it, 0.25 and then 1, 2, 3; an image texture has
    // none, so 7, 8, 9 come back.
    const auto referTo = [&](NodeType type) {
        ApiNode* node = made.emplace_back(ApiNode::create(type, ApiProjectManager::rootNodeGraph()));
        put("a.Power", {}, node);
        return node;
    };
    referTo(Type::FloatTexture)->set(Attr::Value, 0.25f);
    EXPECT_EQ(defaulted().getFloat(), 0.25f);
    referTo(Type::RgbTexture)->set(Attr::Value, Vec3<float>{1, 2, 3});
    EXPECT_THAT(defaulted().getFloat3(), ElementsAre(1, 2, 3));
    referTo(Type::ImageTexture);
    EXPECT_THAT(defaulted().getFloat3(), ElementsAre(7, 8, 9));
    // The test made these nodes in the root graph itself, so it also has to destroy them.
    for (ApiNode* node : made)
        node->destroy();
}

TEST_F(PinDataInScene, ReportsWhatMayaRefuses)
{
    EXPECT_FALSE(DataGeo::setPlugDefaultValue(nodeNamed("a"), plugNamed("a.Power").attribute()));
    // The pattern stops at the "(k" of the status name, so the exact code does not matter.
    EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("Vantor: error setting default geo-data attribute: (k")));

    host::control::injectFault({"MFnPluginData::create"});
    MDataHandle handle;
    EXPECT_EQ(DataTexture::createNewFloat(handle, 1), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("Vantor: error creating plugin texture data: (k")));
}

TEST_F(PinDataInScene, SurvivesSceneFilesWithoutItsEngineNode)
{
    // If the quote were written to the file unescaped, opening it would run the rest as a command
    // and create the node that the last line looks for.
    const char* text = "\"; createNode transform -n injected; \\ \r\n";
    VantorValue withText;
    withText.setString(text);
    ApiNode node;
    // The engine node is an object on the stack that no file can bring back: after loading the
    // pointer must be null while the value survives, down to the small 1e-7.
    put("a.Power", VantorValue::rgbTexture(0.25f, 1e-7f, -3), &node);
    put("a.Offset", withText);

    const std::string path = tempPath("scene.ma");
    mel("file -rename \"" + path + "\"; file -save -type mayaAscii; file -f -new; file -open \"" + path + "\"");
    EXPECT_THAT(dataOf("a.Power").m_Value.getFloat3(), ElementsAre(0.25f, 1e-7f, -3));
    EXPECT_EQ(dataOf("a.Power").m_pNode, nullptr);
    EXPECT_EQ(dataOf("a.Offset").m_Value.getString(), text);
    EXPECT_EQ(melInt("objExists injected"), 0);
}

// A value that texture data cannot read refuses the whole file before anything changes: the scene that was open keeps
// its name, its edits and the engine nodes of its plug-in nodes.
TEST_F(PinDataInScene, AFileWithAValueThatCannotBeReadLeavesTheOpenScene)
{
    put("a.Power", VantorValue::floatTexture(0.5f));
    const ApiNode* engine = &computed("a.outTex");
    // The scene is saved under a name and then edited, so a lost name, modified flag or node would
    // show.
    mel("file -rename kept.ma; file -save; createNode transform -n edit");
    using namespace std::string_literals;
    // In turn: a type that is not a number, one component too few, a number beyond the range of a
    // float, and a string with a zero byte. The s suffix keeps the text behind that byte, where a
    // plain literal would be cut off.
    const std::string values[] = {
        "\"t\"\tseventeen\n\t\t\"f\"\t0.5\t0\t0",
        "\"t\"\t17\n\t\t\"f\"\t0.5\t0",
        "\"t\"\t17\n\t\t\"f\"\t1e999\t0\t0",
        "\"t\"\t\"\0\"\n\t\t\"f\"\t0.5\t0\t0"s,
    };
    for (const std::string& value : values) {
        const std::string path =
            writeFile("broken.ma", "//Maya ASCII 2017 scene\n//Name: broken.ma\nrequires maya \"2017\";\n"
                                   "requires \"vantor\" \"1.0\";\ncurrentUnit -l centimeter -a degree -t film;\n"
                                   "createNode vantorMarbleTexture -n \"c\";\n\tsetAttr \".Power\" -type "
                                   "\"vantorTextureData\" \n\t\t" +
                                       value + ";\n// End of broken.ma\n");
        EXPECT_THAT(host::control::runMel("file -f -o \"" + path + "\"").error, testing::HasSubstr("broken.ma line 7"))
            << value;
        EXPECT_EQ(melString("file -q -sn"), tempPath("project/kept.ma")) << value;
        EXPECT_TRUE(melInt("file -q -modified")) << value;
        // The expected 1 is 1 + 0: edit is still there and c was not created.
        EXPECT_EQ(melInt("objExists edit") + melInt("objExists c"), 1) << value;
        EXPECT_EQ(findEngineNode("a"), engine) << value;
        EXPECT_EQ(dataOf("a.Power").m_Value.getFloat(), 0.5f) << value;
    }
}

} // namespace
