// Holds every node type against its table in tests/nodes/tables.
#include "nodes/NodeTables.h"
#include "support/PluginFixture.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>
#include <maya/MTypeId.h>
#include <vantor/ApiNode.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

using namespace Vantor;

namespace {

using Values = std::vector<double>;

/// For each pin-data type, a node type that produces it.
const std::pair<unsigned, const char*> kProducers[] = {
    {0x11A200, "vantorScaleTransform"},
    {0x11A201, "vantorChecksTexture"},
    {0x11A203, "vantorBlackBodyEmission"},
    {0x11A204, "vantorAbsorptionMedium"},
    {0x11A205, "vantorDiffuseMaterial"},
    {0x11A206, "vantorUVProjection"},
    {0x11A207, "vantorDisplacementNode"},
    {0x11A20E, "vantorToonRampTexture"},
    {0x11A20F, "vantorLut"},
    {0x11A211, "vantorRoundEdgesNode"},
    {0x11A212, "vantorMaterialLayerDiffuse"},
};

// The result points into the list that nodeTables() keeps for the whole run, so it stays valid. An
// unknown type gives null.
const NodeTable* findTable(const std::string& typeName)
{
    const auto found = std::ranges::find(nodeTables(), typeName, &NodeTable::typeName);
    return found == nodeTables().end() ? nullptr : &*found;
}

// An unknown name adds nothing to the list, and the object returned is then null.
MObject nodeNamed(const std::string& name)
{
    MSelectionList list;
    MObject node;
    list.add(name.c_str());
    list.getDependNode(0, node);
    return node;
}

// A compound plug gives its direct children and any other plug gives itself, so callers can treat
// a colour and a single number alike.
std::vector<MPlug> componentsOf(const MPlug& plug)
{
    std::vector<MPlug> components;
    for (unsigned i = 0; plug.isCompound() && i < plug.numChildren(); ++i)
        components.push_back(plug.child(i));
    return components.empty() ? std::vector{plug} : components;
}

template <class Number>
Values valuesOf(const Vec3<Number>& v)
{
    return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

/// Compares as many numbers as are expected, in single precision.
void expectValues(const Values& actual, const Values& expected, const char* what)
{
    // The engine's vectors have three components even where the table lists fewer, so extra
    // numbers are accepted. The assertion leaves only this function, and the calling check goes
    // on.
    ASSERT_GE(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(static_cast<float>(actual[i]), static_cast<float>(expected[i])) << what << ", component " << i;
}

/// The pin or attribute that a row names.
struct Place {
    const ApiNode* node;
    // A PinId when isPin is set, otherwise an AttributeId.
    unsigned id;
    bool isPin;

    // The engine is asked for the kind of the pin or attribute first, because each kind has its
    // own getter. A bool gives one number, and everything else gives three, which expectValues
    // cuts to the length of the table's list.
    Values values() const
    {
        const auto pin = static_cast<PinId>(id);
        const auto attribute = static_cast<AttributeId>(id);
        if (isPin) {
            const NodePinType type = node->pinType(pin);
            if (type == PinType::Bool)
                return {node->getPinBool(pin) ? 1.0 : 0.0};
            const bool isInt = type == PinType::Int || type == PinType::Enum;
            return isInt ? valuesOf(node->getPinInt3(pin)) : valuesOf(node->getPinFloat3(pin));
        }
        const AttributeType type = node->attrInfo(attribute).type;
        if (type == AttrType::Bool)
            return {node->getBool(attribute) ? 1.0 : 0.0};
        // Bool is dealt with above, so the comparison relies on the enumeration placing the
        // integer types up to Int4 and the float types after them.
        return type <= AttrType::Int4 ? valuesOf(node->getInt3(attribute)) : valuesOf(node->getFloat3(attribute));
    }

    std::string text() const
    {
        return isPin ? node->getPinString(static_cast<PinId>(id)) : node->getString(static_cast<AttributeId>(id));
    }

    // Only a pin can have an input node, so this is meant for places with isPin set.
    const ApiNode* input() const { return node->inputNode(static_cast<PinId>(id)); }
};

// Runs the checks for one table. The node under test is always called "subject": createSubject
// makes it, plugOf finds its attributes, compute evaluates it and returns its engine node, and
// placeOf follows a row to the pin or attribute where its value should arrive. The checks compare
// dumps of the engine graph taken before and after a change, which also reveals a value that went
// to the wrong place.
class NodeType : public PluginFixture, public testing::WithParamInterface<NodeTable> {
protected:
    const NodeTable& table() const { return GetParam(); }

    void createSubject()
    {
        // An earlier subject has to go first, or Maya would give the new node another name.
        // Starting afresh also gives each row the default values.
        if (melInt("objExists subject"))
            mel("delete subject");
        // The header's "when" holds MEL that puts the node into the state its rows assume.
        mel("createNode " + table().typeName + " -n subject; " + table().header.text("when"));
    }

    static MPlug plugOf(const TableRow& row)
    {
        return MFnDependencyNode(nodeNamed("subject")).findPlug(row.name.c_str());
    }

    // The first row is the node's output, and evaluating it brings the engine node up to date with
    // the attributes. Reading the engine without this step could show the state before the last
    // change.
    const ApiNode* compute()
    {
        mel("dgeval subject." + table().rows.front().name);
        return findEngineNode("subject");
    }

    std::string graph() { return engine::control::dump(compute()); }

    // All numbers but the last are input pins to follow, and the last is the place itself. With
    // "pin=3,7" the walk goes from the subject's engine node through pin 3 to the node connected
    // there, and the place is pin 7 of that node. A row with neither "pin" nor "attr" has no
    // place.
    std::optional<Place> placeOf(const TableRow& row)
    {
        const Values path = row.numbers(row.has("pin") ? "pin" : "attr");
        const ApiNode* node = compute();
        for (std::size_t i = 0; node && i + 1 < path.size(); ++i)
            node = node->inputNode(static_cast<PinId>(path[i]));
        if (path.empty())
            return std::nullopt;
        // A missing node on the way is reported here, and the empty result then lets the callers
        // skip their own comparison.
        EXPECT_TRUE(node) << "nothing on the way to the pin";
        return node ? std::optional(Place{node, static_cast<unsigned>(path.back()), row.has("pin")}) : std::nullopt;
    }

    // The output takes no value, and rows marked "apart" are left out of the general checks.
    static bool isTested(const TableRow& row) { return !row.has("output") && !row.has("apart"); }

    // Maya stores strings in typed attributes as well, so they have to be excluded to leave the
    // inputs that take a connection.
    static bool isLink(const MPlug& plug) { return plug.attribute().hasFn(MFn::kTypedAttribute) && !isString(plug); }

    static bool isString(const MPlug& plug) { return MFnAttribute(plug.attribute()).accepts(MFnData::kString); }

    /// Values within the limits that differ from the present ones, and from each other.
    static Values otherValues(const TableRow& row, const MPlug& plug)
    {
        if (row.has("value"))
            return row.numbers("value");
        const std::vector<MPlug> components = componentsOf(plug);
        if (row.has("fields")) {
            Values fields = row.numbers("fields");
            // With the present value gone, the last remaining field is chosen: for fields 0, 1, 2
            // and a present 0, that is 2. The list needs at least one field other than the present
            // one.
            std::erase(fields, plug.asDouble());
            return {fields.back()};
        }

        Values values;
        for (const MPlug& component : components) {
            const double now = component.asDouble();
            const MFnNumericData::Type type = MFnNumericAttribute(component.attribute()).unitType();
            // A bool has just one other value, and returning here supposes that it is a single
            // plug.
            if (type == MFnNumericData::kBoolean)
                return {1 - now};
            // The room on either side of the present value, at most 4. The limits of the row hold
            // for each component alike.
            const double up = std::min(row.has("max") ? row.numbers("max")[0] : now + 4, now + 4) - now;
            const double down = std::max(row.has("min") ? row.numbers("min")[0] : now - 4, now - 4) - now;
            // The step goes to the side with more room and grows with the component, by a quarter,
            // a half and three quarters, so that swapped components show. From 0 without limits
            // the values are 1, 2, 3. From 1 within 0 to 1 there is no room above, and they are
            // 0.75, 0.5, 0.25.
            const double step = (up >= -down ? up : down) * (0.25 + 0.25 * static_cast<double>(values.size()));
            const bool isInt = type == MFnNumericData::kInt;
            // The step of an int is rounded away from zero, since a step of 0.25 would otherwise
            // leave the value as it was.
            const double value = now + (isInt ? std::copysign(std::ceil(std::abs(step)), step) : step);
            values.push_back(row.has("min") ? std::max(value, row.numbers("min")[0]) : value);
        }
        return values;
    }

    static void setValues(const MPlug& plug, const Values& values)
    {
        std::vector<MPlug> components = componentsOf(plug);
        // Components beyond the given values keep what they have, while more values than
        // components make at() throw.
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_TRUE(components.at(i).setDouble(values[i]));
    }

    /// Connects a new node to the input and gives its output plug. Empty when there is no type for it.
    std::string connectProducer(const TableRow& row, const MPlug& plug)
    {
        // The table's "from" takes precedence. Otherwise the first entry whose data type the
        // attribute accepts decides, and the later ones are passed over because the name is no
        // longer empty.
        std::string typeName = row.text("from");
        for (const auto& [dataType, producer] : kProducers) {
            if (typeName.empty() && MFnAttribute(plug.attribute()).accepts(MTypeId(dataType)))
                typeName = producer;
        }
        const NodeTable* producer = findTable(typeName);
        EXPECT_TRUE(producer) << "no node type feeds " << row.name;
        if (!producer)
            return {};
        // The name comes from createNode itself, because Maya adds a number when the plain name is
        // taken. The first row of the producer's table is its output.
        const std::string output = melString("createNode " + typeName) + "." + producer->rows.front().name;
        mel("connectAttr " + output + " subject." + row.name);
        return output;
    }

    void checkDeclaration(const TableRow& row, const MPlug& plug)
    {
        const MFnAttribute attribute(plug.attribute());
        EXPECT_EQ(attribute.shortName().asChar(), row.shortName);
        // The output is the one attribute that must not be writable.
        EXPECT_EQ(attribute.isWritable(), !row.has("output"));
        // The letters come in the order k, s, h, so a keyable and storable attribute is "ks" in
        // the table. One with none of the three is written "-".
        const std::string flags = std::string(attribute.isKeyable() ? "k" : "") + (attribute.isStorable() ? "s" : "") +
                                  (attribute.isHidden() ? "h" : "");
        if (row.has("flags")) {
            EXPECT_EQ(flags.empty() ? "-" : flags, row.text("flags"));
        }
        // A link holds no number that Maya could give. Its default is the constant in the engine,
        // which checkLink compares.
        if (row.has("default") && !isLink(plug)) {
            Values defaults;
            for (const MPlug& component : componentsOf(plug))
                defaults.push_back(component.asDouble());
            expectValues(defaults, row.numbers("default"), "default");
        }
        if (row.has("fields"))
            expectValues(fieldValues(row), row.numbers("fields"), "fields");
        // For a compound, the limits of its first component stand for the others.
        if (plug.attribute().hasFn(MFn::kNumericAttribute))
            checkLimits(row, MFnNumericAttribute(componentsOf(plug).front().attribute()));
    }

    /// Maya lists fields as "a:b=5:c", naming a value only where it does not follow the one before.
    static Values fieldValues(const TableRow& row)
    {
        Values values;
        std::istringstream fields(melString("attributeQuery -node subject -listEnum " + row.name));
        for (std::string field; std::getline(fields, field, ':');) {
            // "a:b=5:c" gives 0, 5, 6: the first field starts at 0, the second names its value,
            // and the third follows it.
            const std::size_t equals = field.rfind('=');
            const double next = values.empty() ? 0 : values.back() + 1;
            values.push_back(equals == std::string::npos ? next : std::stod(field.substr(equals + 1)));
        }
        // expectValues accepts a longer list than expected, so a surplus field would go unnoticed
        // without this count.
        EXPECT_EQ(values.size(), row.numbers("fields").size());
        return values;
    }

    static void checkLimits(const TableRow& row, const MFnNumericAttribute& attribute)
    {
        using Getter = MStatus (MFnNumericAttribute::*)(double&) const;
        const std::pair<const char*, Getter> limits[] = {{"min", &MFnNumericAttribute::getMin},
                                                         {"max", &MFnNumericAttribute::getMax},
                                                         {"softMin", &MFnNumericAttribute::getSoftMin},
                                                         {"softMax", &MFnNumericAttribute::getSoftMax}};
        for (const auto& [word, get] : limits) {
            // NAN equals no number, so a limit that the getter leaves unset fails against the one
            // in the table. Where the row lacks the word, the expected list is empty and nothing
            // is compared.
            double limit = NAN;
            (attribute.*get)(limit);
            expectValues({limit}, row.numbers(word), word);
        }
    }

    void checkLink(const TableRow& row, const MPlug& plug)
    {
        // Taken before anything is connected, to serve as the reference both for the connection
        // and for its removal.
        const std::string unconnected = graph();
        // While nothing is connected, the place must hold the row's default as a constant.
        if (const auto place = placeOf(row); place && row.has("default"))
            expectValues(place->values(), row.numbers("default"), "constant");

        const std::string source = connectProducer(row, plug);
        if (source.empty())
            return;
        // Connecting must change the engine graph, except for a row marked "unsent", where it must
        // change nothing.
        EXPECT_EQ(graph() == unconnected, row.has("unsent"));
        if (const auto place = placeOf(row)) {
            // The pin has to lead to the producer's own engine node. The source is
            // "node.attribute", so the part before the dot is the node's name.
            EXPECT_EQ(place->input(), findEngineNode(source.substr(0, source.find('.'))));
        }
        mel("disconnectAttr " + source + " subject." + row.name);
        // Taking the connection away must restore the graph completely, with no trace of the
        // producer left.
        EXPECT_EQ(graph(), unconnected);
    }

    void checkValue(const TableRow& row, MPlug plug)
    {
        const std::string before = graph();
        // The old numbers have to be read before the attribute changes, since a "converted" row
        // can be judged only by comparing with them. Strings have no numbers to keep.
        const auto oldPlace = isString(plug) ? std::nullopt : placeOf(row);
        const Values arrivedBefore = oldPlace ? oldPlace->values() : Values();

        const Values values = isString(plug) ? Values() : otherValues(row, plug);
        isString(plug) ? void(plug.setString("changed")) : setValues(plug, values);
        EXPECT_EQ(graph() == before, row.has("unsent"));

        const auto place = placeOf(row);
        if (!place)
            return;
        if (isString(plug)) {
            // Only the end is compared, so the text may arrive with something put before it.
            EXPECT_THAT(place->text(), testing::EndsWith("changed"));
        } else if (row.has("converted")) {
            // The table does not say what a conversion yields, so it is enough that the result
            // moved.
            EXPECT_NE(place->values(), arrivedBefore);
        } else {
            expectValues(place->values(), values, "sent");
            // One changed value would not show a wrong mapping of another field, so each field is
            // sent in turn. The list is empty for rows without fields.
            for (const double field : row.numbers("fields")) {
                setValues(plug, {field});
                // The place is looked up anew because placeOf also evaluates the node, without
                // which the field just set might not have reached the engine.
                expectValues(placeOf(row).value().values(), {field}, "field");
            }
        }
    }
};

TEST_P(NodeType, HasItsAttributesInOrder)
{
    // The header's "when" is left out here, so that the declared defaults are compared on an
    // untouched node.
    mel("createNode " + table().typeName + " -n subject");
    const MFnDependencyNode node(nodeNamed("subject"));
    EXPECT_EQ(node.typeId().id(), table().header.numbers("id").at(0));

    Strings actual;
    for (unsigned i = 0; i < node.attributeCount(); ++i) {
        const MFnAttribute attribute(node.attribute(i));
        // What the node inherits from Maya comes before its own attributes. Collecting starts at
        // the output, the first row of the table, and goes on from there because the list is no
        // longer empty.
        const bool isOwn = !actual.empty() || attribute.name().asChar() == table().rows.front().name;
        // Children of compounds are covered by their parent's row, and dynamic and extension
        // attributes are not part of the type.
        if (isOwn && attribute.parent().isNull() && !attribute.isDynamic() && !attribute.isExtension())
            actual.push_back(attribute.name().asChar());
    }
    Strings expected;
    for (const TableRow& row : table().rows)
        expected.push_back(row.name);
    // The rows below are looked up by name, so the test stops here if an attribute is missing or
    // out of order.
    ASSERT_EQ(actual, expected);

    for (const TableRow& row : table().rows) {
        SCOPED_TRACE(row.name);
        checkDeclaration(row, plugOf(row));
    }
}

TEST_P(NodeType, SendsEachInputToItsPlace)
{
    createSubject();
    ASSERT_TRUE(compute());
    EXPECT_EQ(compute()->type(), table().header.numbers("engine").at(0));

    for (const TableRow& row : table().rows) {
        SCOPED_TRACE(row.name);
        if (!isTested(row))
            continue;
        // A row has to say where its value goes, or that it goes nowhere. Without this, a row that
        // names no place would pass with hardly a check.
        ASSERT_TRUE(row.has("pin") || row.has("attr") || row.has("elsewhere") || row.has("unsent"));
        // A new node for every row keeps the changes of one from hiding or causing those of
        // another. The row's own "when" runs after the header's.
        createSubject();
        mel(row.text("when"));
        const MPlug plug = plugOf(row);
        isLink(plug) ? checkLink(row, plug) : checkValue(row, plug);
    }
}

TEST_P(NodeType, ReopensToTheSameGraphAndLeavesACopyThatStandsAlone)
{
    createSubject();
    for (const TableRow& row : table().rows) {
        MPlug plug = plugOf(row);
        // Message attributes carry no value that could be set or saved.
        if (!isTested(row) || plug.attribute().hasFn(MFn::kMessageAttribute))
            continue;
        if (isLink(plug))
            connectProducer(row, plug);
        else if (MFnAttribute(plug.attribute()).isStorable())
            isString(plug) ? void(plug.setString("changed")) : setValues(plug, otherValues(row, plug));
    }
    // The reference for the reopened scene, taken with every input changed or connected.
    const std::string saved = graph();

    const std::string scene = '"' + tempPath("scene.ma") + '"';
    // Emptying the scene before opening the file makes sure that the subject found afterwards
    // comes from the file.
    mel("file -rename " + scene + "; file -save -type mayaAscii; file -f -new; file -f -o " + scene);
    EXPECT_EQ(graph(), saved);

    // The copy's pin data starts out pointing at the engine nodes of the original and of what feeds it.
    const Strings originals = melStrings("ls -type " + table().typeName);
    const Strings producers = melStrings("listConnections -s 1 -d 0 subject");
    mel("duplicate subject");
    Strings copies = melStrings("ls -type " + table().typeName);
    // The copy is recognised as the one name that was not there before, whatever name Maya chose
    // for it.
    std::erase_if(copies, [&](const std::string& name) { return std::ranges::count(originals, name) > 0; });
    ASSERT_EQ(copies.size(), 1u);
    const std::string copy = melString("rename " + copies.front() + " copy");
    // The original and the other nodes of its type are removed, so that only the copy is left to
    // evaluate.
    for (const std::string& name : melStrings("ls -long -type " + table().typeName))
        if (!name.ends_with("copy"))
            mel("delete " + name);
    // A producer can be listed twice, or be of the subject's own type and already deleted, so each
    // name is tested first.
    for (const std::string& name : producers)
        mel("if (`objExists " + name + "`) delete " + name);
    // The copy is evaluated only now, when all it was copied from is gone, and has to build an
    // engine node of its own.
    mel("dgeval copy." + table().rows.front().name);
    host::control::pumpIdle();
    EXPECT_TRUE(findEngineNode("copy"));
}

// Each test instance carries the name of its node type, so a failure names the table to look at.
INSTANTIATE_TEST_SUITE_P(All, NodeType, testing::ValuesIn(nodeTables()),
                         [](const auto& info) { return info.param.typeName; });

using NodeTables = PluginFixture;

TEST_F(NodeTables, CoverEveryRegisteredType)
{
    for (const std::string& registration : host::control::registrations()) {
        // The settings node is the one registered node type that needs no table. The five
        // characters dropped below are "node ".
        if (registration.starts_with("node ") && registration != "node vantorSettings") {
            EXPECT_TRUE(findTable(registration.substr(5))) << registration;
        }
    }
}

// The editor's scripts choose a typed input's control by the category of its data, and presets save the constants of
// "vantorTexture" inputs. The names are fixed; the other kinds of data have none.
TEST_F(NodeTables, TypedInputsCarryTheCategoryOfTheirData)
{
    const std::pair<unsigned, const char*> categories[] = {
        {0x11A200, "vantorTransform"},    {0x11A201, "vantorTexture"},    {0x11A203, "vantorEmission"},
        {0x11A204, "vantorMedium"},       {0x11A205, "vantorMaterial"},   {0x11A206, "vantorProjection"},
        {0x11A207, "vantorDisplacement"}, {0x11A211, "vantorRoundEdges"}, {0x11A212, "vantorMaterialLayer"},
    };
    // Collects the data types met on the way. An entry in the list above that no input accepts
    // would otherwise never be tested.
    std::set<unsigned> seen;
    for (const NodeTable& table : nodeTables()) {
        const std::string name = melString("createNode " + table.typeName);
        const MFnDependencyNode node(nodeNamed(name));
        for (unsigned i = 0; i < node.attributeCount(); ++i) {
            const MFnAttribute attribute(node.attribute(i));
            // Only inputs matter here, so attributes that cannot be written, such as outputs, are
            // skipped.
            if (!attribute.object().hasFn(MFn::kTypedAttribute) || !attribute.isWritable() || attribute.isExtension())
                continue;
            // The whole range is tried, not just the listed types, because an input for one of the
            // others must carry no category. Its expected list stays empty.
            for (unsigned id = 0x11A200; id <= 0x11A212; ++id) {
                if (!attribute.accepts(MTypeId(id)))
                    continue;
                seen.insert(id);
                const auto known = std::ranges::find(categories, id, &std::pair<unsigned, const char*>::first);
                Strings expected;
                if (known != std::end(categories))
                    expected.push_back(known->second);
                Strings own = melStrings("attributeQuery -node " + name + " -ct " + attribute.name().asChar());
                // This category says nothing about the kind of data, so an input passes with or
                // without it.
                std::erase(own, "vantorDynamic");
                EXPECT_EQ(own, expected) << table.typeName << "." << attribute.name().asChar();
            }
        }
    }
    for (const auto& [id, category] : categories)
        EXPECT_TRUE(seen.contains(id)) << category;
}

} // namespace
