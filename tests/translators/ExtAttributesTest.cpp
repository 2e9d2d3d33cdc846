// Scene files depend on the extension attributes. Each file in tests/translators/attributes is named for a Maya node
// type and lists that type's, in order and in the form that describe() gives. A line "use NAME" stands for NAME.inc.
#include "support/PluginFixture.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path kFolder = TEST_SOURCE_FOLDER "/translators/attributes";

// Names the node types to test by the .txt files, without the extension. The .inc fragments are
// passed over, so that a shared piece does not become a test of its own.
std::vector<std::string> listedTypes()
{
    std::vector<std::string> types;
    for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
        if (file.path().extension() == ".txt")
            types.push_back(file.path().stem());
    }
    // A directory is iterated in no particular order; sorting keeps the order of the tests stable.
    std::ranges::sort(types);
    return types;
}

/// With single blanks between the words.
std::string listing(const std::string& fileName)
{
    // A file that cannot be opened gives an empty text and no error, so a wrong name after "use"
    // shows only as missing lines in the comparison. The files must not use one another in a
    // circle, because a use is a recursive call.
    std::string text;
    std::ifstream file(kFolder / fileName);
    for (std::string line; std::getline(file, line);) {
        // Of a run of blanks the first stays, so a listing may align its columns: "a   b" becomes
        // "a b".
        line.erase(std::unique(line.begin(), line.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                   line.end());
        // "use x" takes in x.inc, while "use x.txt" takes in the whole listing of the type x. The
        // word has to start the line.
        text +=
            line.starts_with("use ") ? listing(line.substr(4) + (line.ends_with(".txt") ? "" : ".inc")) : line + "\n";
    }
    return text;
}

// The value written is the plug's current one. It stands for the default because the subject has
// just been created and nothing has been set on it.
void describeNumber(std::ostream& out, const MPlug& plug)
{
    const MFnNumericAttribute attribute(plug.attribute());
    const MFnNumericData::Type type = attribute.unitType();
    if (plug.isCompound()) {
        out << (attribute.isUsedAsColor() ? "color" : "floats");
        for (unsigned i = 0; i < plug.numChildren(); ++i) {
            const MFnAttribute child(plug.child(i).attribute());
            out << ' ' << child.name().asChar() << '/' << child.shortName().asChar() << '=' << plug.child(i).asFloat();
        }
    } else {
        out << (type == MFnNumericData::kBoolean ? "bool" : type == MFnNumericData::kInt ? "int" : "float");
        out << '=' << plug.asDouble();
    }

    const std::pair<const char*, MStatus (MFnNumericAttribute::*)(double&) const> limits[] = {
        {" min=", &MFnNumericAttribute::getMin},
        {" max=", &MFnNumericAttribute::getMax},
        {" softMin=", &MFnNumericAttribute::getSoftMin},
        {" softMax=", &MFnNumericAttribute::getSoftMax}};
    for (const auto& [word, get] : limits) {
        // The status is the condition, and it is a failure where the attribute has no such limit.
        // So a minimum of 0 is written as " min=0", while a missing one leaves no word.
        if (double limit = 0; (attribute.*get)(limit))
            out << word << limit;
    }
}

class ExtAttributes : public PluginFixture, public testing::WithParamInterface<std::string> {
protected:
    /// Names, flags (keyable, storable, hidden), type, default and limits.
    static std::string describe(const MPlug& plug)
    {
        const MObject object = plug.attribute();
        const MFnAttribute attribute(object);
        const std::string name = attribute.name().asChar();
        std::ostringstream out;
        // The nice name is asked of the node "subject", so the plug must be one of that node's.
        // The flags keep their places: "ks-" is keyable, storable and not hidden.
        out << name << ' ' << attribute.shortName().asChar() << " \""
            << melString("attributeName -nice subject." + name) << "\" " << (attribute.isKeyable() ? 'k' : '-')
            << (attribute.isStorable() ? 's' : '-') << (attribute.isHidden() ? 'h' : '-') << ' ';
        if (object.hasFn(MFn::kNumericAttribute))
            describeNumber(out, plug);
        else if (object.hasFn(MFn::kEnumAttribute))
            out << "enum=" << plug.asInt() << ' ' << melString("attributeQuery -node subject -listEnum " + name);
        else if (object.hasFn(MFn::kMessageAttribute))
            out << "message";
        else
            out << (attribute.isUsedAsFilename() ? "file" : attribute.accepts(MFnData::kString) ? "string" : "data");
        return out.str() + "\n";
    }

    static std::string describeSubject()
    {
        MSelectionList list;
        MObject object;
        list.add("subject");
        list.getDependNode(0, object);
        const MFnDependencyNode node(object);
        std::string text;
        for (unsigned i = 0; i < node.attributeCount(); ++i) {
            const MFnAttribute attribute(node.attribute(i));
            // Children of a compound are skipped, since describeNumber() writes them on their
            // parent's line.
            if (attribute.isExtension() && attribute.parent().isNull())
                text += describe(node.findPlug(attribute.object()));
        }
        return text;
    }
};

TEST_P(ExtAttributes, AreAsListedWhileThePluginIsLoaded)
{
    mel("loadPlugin Ornatrix; loadPlugin xgenToolkit; createNode " + GetParam() + " -n subject");
    EXPECT_EQ(describeSubject(), listing(GetParam() + ".txt"));
    unloadPlugin();
    EXPECT_EQ(describeSubject(), "");
}

INSTANTIATE_TEST_SUITE_P(, ExtAttributes, testing::ValuesIn(listedTypes()),
                         [](const auto& instance) { return instance.param; });

using ExtAttributeClash = UnloadedPluginFixture;

TEST_F(ExtAttributeClash, ATakenNameIsReportedAndSparesTheOtherAttributes)
{
    // The first attribute takes a long name under another short one, the second a short name under
    // another long one. Either half is enough for a clash.
    mel("addExtension -nodeType mesh -ln vntGenVis -sn mine -at float;"
        "addExtension -nodeType mesh -ln other -sn osl -at long");
    loadPlugin();
    EXPECT_THAT(takeErrors(),
                testing::IsSupersetOf({R"(Vantor: Error creating "vntGenVis" ("ogv") attribute for type "mesh": )"
                                       R"("vntGenVis" already exists)",
                                       R"(Vantor: Error creating "vntSubdLevel" ("osl") attribute for type "mesh": )"
                                       R"("osl" already exists)"}));
    // An attribute that did not clash is there, so the refusals did not end the adding.
    mel("createNode mesh -n shape");
    EXPECT_TRUE(melInt("attributeExists vntFloatAttr4Name shape"));

    unloadPlugin();
    // There are as many messages as there were clashes above.
    EXPECT_THAT(takeErrors(),
                testing::AllOf(testing::SizeIs(2),
                               testing::Each(testing::StartsWith("Vantor: Error removing attribute for type "))));
    EXPECT_TRUE(melInt("attributeExists vntGenVis shape")) << "it is not the plug-in's";
}

} // namespace
