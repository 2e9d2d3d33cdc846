/*
 * Turns rows of a settings table into Maya attributes and option variables, and reads their values
 * back. A row starts in one of the factory functions, is extended by chained modifiers, and is
 * then made real by create(), which createSettings() calls for a whole table. Later reads choose
 * between two sources: the node's plug, or the user's option variable if the row has one and the
 * scene doesn't ask for its own settings.
 */
#include "settings/Setting.h"

#include "core/DataVantor.h"
#include "core/Mel.h"

#include <maya/MPlug.h>
#include <maya/MTypeId.h>

#include <cstdio>

namespace {

using Kind = Setting::Kind;

// The variables made for a family carry the indices 0 to 63.
constexpr int kDeviceVariableCount = 64;

Setting makeSetting(MObject& attribute, AttributeNames&& names, Kind kind, const Range& range = {})
{
    // fallbackValue is not named here, so its member initializer copies range.initial: a row made
    // with an initial value of 5 also falls back to 5 until fallback() replaces it.
    return {.attribute = &attribute, .names = std::move(names), .kind = kind, .range = range};
}

MObject createAttribute(const Setting& row, const AttributeOwner& owner)
{
    using Make = NodeAttributes;
    // There is no default label, so compilers can warn when a new Kind has no case.
    switch (row.kind) {
    case Kind::Bool: return Make::createNumInAttribute(row.names, row.range.initial != 0, row.flags, owner);
    case Kind::Int: return Make::createNumInAttribute(row.names, MFnNumericData::kInt, row.range, row.flags, owner);
    case Kind::Float: return Make::createNumInAttribute(row.names, MFnNumericData::kFloat, row.range, row.flags, owner);
    case Kind::Double:
        return Make::createNumInAttribute(row.names, MFnNumericData::kDouble, row.range, row.flags, owner);
    case Kind::Enum:
        return Make::createEnumInAttribute(row.names, row.choices, static_cast<int>(row.range.initial), row.flags,
                                           owner);
    case Kind::Text:
    case Kind::FileName: return Make::createStringInAttribute(row.names, row.kind == Kind::FileName, row.flags, owner);
    // Relies on dataKind being set, which linkSetting() does.
    case Kind::Link: return Make::createTypedInAttribute(row.names, MTypeId(row.dataKind->id), row.flags, owner);
    }
    return MObject::kNullObj;
}

bool isReal(Kind kind)
{
    return kind == Kind::Float || kind == Kind::Double;
}

/// The variables of a family all start at 0, and the first one stands for all in the test for existence.
MString optionVarScript(const Setting& row)
{
    const char* name = row.optionVar;
    // The name goes into the script two times, so it has to stay well below half of this size.
    // snprintf() would cut a longer script short.
    char script[256];
    // Tested ahead of the kind, so an array row gets integer variables whatever its kind is.
    if (row.flags.isArray) {
        std::snprintf(script, sizeof script,
                      "if(!`optionVar -ex %s0`) { int $i; for($i = 0; $i < %d; $i++) optionVar -iv (\"%s\" + $i) 0; }",
                      name, kDeviceVariableCount, name);
    } else if (row.kind == Kind::FileName) {
        std::snprintf(script, sizeof script, "if(!`optionVar -ex %s`) optionVar -sv %s \"\"", name, name);
    } else if (isReal(row.kind)) {
        // Not "%.1f", whose decimal point is the locale's.
        const int tenths = static_cast<int>(row.range.initial * 10);
        // An initial value of 2.5 gives 25 tenths and is written as 2.5. Only one decimal
        // survives, so 0.25 would be written as 0.2, and the split expects a value that is not
        // negative.
        std::snprintf(script, sizeof script, "if(!`optionVar -ex %s`) optionVar -fv %s %d.%d", name, name, tenths / 10,
                      tenths % 10);
    } else {
        std::snprintf(script, sizeof script, "if(!`optionVar -ex %s`) optionVar -iv %s %d", name, name,
                      static_cast<int>(row.range.initial));
    }
    return script;
}

// A failed query gives an empty optional, which leaves the choice of a substitute to the caller.
template <class Value>
std::optional<Value> readOptionVar(const MString& name)
{
    Value value{};
    return runMel("optionVar -q " + name, value) ? std::optional(value) : std::nullopt;
}

template <class Value>
std::optional<Value> readPlug(const MPlug& plug)
{
    Value value{};
    return plug.getValue(value) ? std::optional(value) : std::nullopt;
}

template <class Value>
std::optional<Value> read(const Setting& row, const MObject& node, bool sceneSpecific)
{
    // A row without an option variable is read from its plug even when the scene uses
    // machine-local values.
    return row.optionVar && !sceneSpecific ? readOptionVar<Value>(row.optionVar)
                                           : readPlug<Value>(MPlug(node, *row.attribute));
}

} // namespace

// The modifiers work on the temporary that a factory function returns and hand on a reference to
// that same object. The end of a chain must therefore be copied or moved into a Setting within the
// same expression.
Setting&& Setting::keyable() &&
{
    flags.keyable = true;
    return std::move(*this);
}

Setting&& Setting::hidden() &&
{
    flags.hidden = true;
    return std::move(*this);
}

Setting&& Setting::transient() &&
{
    // Maya leaves an attribute that is not storable out of the saved scene.
    flags.storable = false;
    return std::move(*this);
}

Setting&& Setting::affectsTarget() &&
{
    // Only noted here; create() turns it into the dependency of the target on this attribute.
    dirtiesTarget = true;
    return std::move(*this);
}

Setting&& Setting::local(const char* name) &&
{
    optionVar = name;
    return std::move(*this);
}

Setting&& Setting::perDevice(const char* family) &&
{
    flags.isArray = true;
    // A then() later in the chain would replace this effect, and device changes would no longer
    // reach setGPUs().
    effect = Effect::Devices;
    return std::move(*this).local(family);
}

Setting&& Setting::into(Field member) &&
{
    field = member;
    return std::move(*this);
}

Setting&& Setting::fallback(double value) &&
{
    fallbackValue = value;
    return std::move(*this);
}

Setting&& Setting::then(Effect onChange) &&
{
    effect = onChange;
    return std::move(*this);
}

bool Setting::create(const MObject& target) const
{
    *attribute = createAttribute(*this, {.affects = dirtiesTarget ? target : MObject::kNullObj});
    // Runs even when the attribute could not be made. An existing variable keeps the user's value,
    // since the script tests for it first.
    if (optionVar)
        runMel(optionVarScript(*this));
    return !attribute->isNull();
}

std::optional<double> Setting::readNumber(const MObject& node, bool sceneSpecific) const
{
    // The value is read in the type it has in its source. Bools and enums go through int and are
    // then widened, and a failed read stays empty through that conversion.
    if (isReal(kind))
        return read<double>(*this, node, sceneSpecific);
    return read<int>(*this, node, sceneSpecific);
}

MString Setting::readText(const MObject& node, bool sceneSpecific) const
{
    return read<MString>(*this, node, sceneSpecific).value_or(MString());
}

bool Setting::readForDevice(const MObject& node, bool sceneSpecific, unsigned device) const
{
    // The device number is a logical index, so it means the same element however sparsely the
    // array is filled.
    if (sceneSpecific)
        return readPlug<bool>(MPlug(node, *attribute).elementByLogicalIndex(device)).value_or(false);
    // Device 2 of a family named "gpu" would be read from "gpu2". The variables are created as
    // integers, hence the read as int and the comparison with 0.
    MString name = optionVar;
    name += device;
    return readOptionVar<int>(name).value_or(0) != 0;
}

Setting boolSetting(MObject& attribute, AttributeNames names, bool initial)
{
    // Range holds numbers, so the default travels as 1.0 or 0.0; createAttribute() turns it back
    // into a bool.
    return makeSetting(attribute, std::move(names), Kind::Bool, {.initial = initial ? 1.0 : 0.0});
}

Setting intSetting(MObject& attribute, AttributeNames names, Range range)
{
    return makeSetting(attribute, std::move(names), Kind::Int, range);
}

Setting floatSetting(MObject& attribute, AttributeNames names, Range range)
{
    return makeSetting(attribute, std::move(names), Kind::Float, range);
}

Setting doubleSetting(MObject& attribute, AttributeNames names, Range range)
{
    return makeSetting(attribute, std::move(names), Kind::Double, range);
}

Setting enumSetting(MObject& attribute, AttributeNames names, EnumFields choices, int initial)
{
    // The default is the value of a choice, not its place in the list.
    Setting row = makeSetting(attribute, std::move(names), Kind::Enum, {.initial = static_cast<double>(initial)});
    row.choices = std::move(choices);
    return row;
}

Setting textSetting(MObject& attribute, AttributeNames names)
{
    return makeSetting(attribute, std::move(names), Kind::Text);
}

Setting fileNameSetting(MObject& attribute, AttributeNames names)
{
    return makeSetting(attribute, std::move(names), Kind::FileName);
}

Setting linkSetting(MObject& attribute, AttributeNames names, const PinDataKind& kind)
{
    Setting row = makeSetting(attribute, std::move(names), Kind::Link);
    // Only the address is kept, so the kind must outlive the row.
    row.dataKind = &kind;
    return row;
}

bool createSettings(std::span<const Setting> rows, const MObject& target)
{
    bool complete = true;
    // create() stands to the left of && so that it runs for each row even after an earlier one has
    // failed.
    for (const Setting& row : rows)
        complete = row.create(target) && complete;
    return complete;
}
