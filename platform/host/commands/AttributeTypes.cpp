/*
 * Translates between the description of an attribute and the names its type goes by, and between
 * scene units and UI units. Two constant tables serve both directions: a search by name fills in
 * an attribute, and a search by attribute gives back the first name that fits, which makes the
 * order of rows part of the behaviour. Data types that plug-ins register are not in the tables and
 * are found through findDataType, by id or by name. The functions keep no state of their own.
 */
#include "commands/AttributeTypes.h"

#include "graph/PluginData.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

namespace host {
namespace {

using Kind = Attribute::Kind;
using Numeric = MFnNumericData;

// A row that is not numeric can leave the last two members out. setAttributeType copies these
// defaults as well, so an attribute that changes from "doubleAngle" to "message" loses its old
// numeric type and unit.
struct AttributeType {
    const char* name;
    Kind kind;
    Numeric::Type numericType = Numeric::kInvalid;
    Unit unit = Unit::None;
};

// Where two rows describe one type, the first names it.
constexpr AttributeType kAttributeTypes[] = {
    {"bool", Kind::Numeric, Numeric::kBoolean},
    {"byte", Kind::Numeric, Numeric::kByte},
    {"char", Kind::Numeric, Numeric::kChar},
    {"short", Kind::Numeric, Numeric::kShort},
    {"short2", Kind::Numeric, Numeric::k2Short},
    {"short3", Kind::Numeric, Numeric::k3Short},
    {"long", Kind::Numeric, Numeric::kInt},
    {"long2", Kind::Numeric, Numeric::k2Int},
    {"long3", Kind::Numeric, Numeric::k3Int},
    {"long long int", Kind::Numeric, Numeric::kInt64},
    {"addr", Kind::Numeric, Numeric::kAddr},
    {"float", Kind::Numeric, Numeric::kFloat},
    {"float2", Kind::Numeric, Numeric::k2Float},
    {"float3", Kind::Numeric, Numeric::k3Float},
    {"double", Kind::Numeric, Numeric::kDouble},
    {"double2", Kind::Numeric, Numeric::k2Double},
    {"double3", Kind::Numeric, Numeric::k3Double},
    {"double4", Kind::Numeric, Numeric::k4Double},
    {"reflectance", Kind::Numeric, Numeric::k3Float},
    {"spectrum", Kind::Numeric, Numeric::k3Float},
    {"doubleLinear", Kind::Numeric, Numeric::kDouble, Unit::Distance},
    {"floatLinear", Kind::Numeric, Numeric::kFloat, Unit::Distance},
    {"doubleAngle", Kind::Numeric, Numeric::kDouble, Unit::Angle},
    {"floatAngle", Kind::Numeric, Numeric::kFloat, Unit::Angle},
    {"time", Kind::Numeric, Numeric::kDouble, Unit::Time},
    {"enum", Kind::Enum, Numeric::kShort},
    {"matrix", Kind::Matrix},
    {"fltMatrix", Kind::Matrix},
    {"message", Kind::Message},
    {"compound", Kind::Compound},
    {"typed", Kind::Typed},
    {"generic", Kind::Generic},
};

// "matrix" is in both tables. Through setAttributeType it gives Kind::Matrix, while here it gives
// a typed attribute that holds matrix data.
constexpr std::pair<const char*, MFnData::Type> kDataTypes[] = {
    {"string", MFnData::kString},
    {"stringArray", MFnData::kStringArray},
    {"matrix", MFnData::kMatrix},
    {"Int32Array", MFnData::kIntArray},
    {"doubleArray", MFnData::kDoubleArray},
    {"floatArray", MFnData::kFloatArray},
    {"pointArray", MFnData::kPointArray},
    {"vectorArray", MFnData::kVectorArray},
    {"mesh", MFnData::kMesh},
    {"componentList", MFnData::kComponentList},
    {"nurbsCurve", MFnData::kNurbsCurve},
    {"nurbsSurface", MFnData::kNurbsSurface},
    {"lattice", MFnData::kLattice},
    {"sphere", MFnData::kSphere},
    {"subd", MFnData::kSubdSurface},
    {"genericArray", MFnData::kDynArrayAttrs},
};

bool describes(const AttributeType& type, const Attribute& attribute)
{
    if (type.kind != attribute.kind)
        return false;
    // Outside numeric attributes the kind alone decides, so Kind::Matrix is named "matrix" and
    // never "fltMatrix", and the numeric type of an enum is not compared.
    if (type.kind != Kind::Numeric)
        return true;
    // The rows with a unit describe single numbers. A k3Double with children and Unit::Distance is
    // therefore compared as if it had no unit, and is named "double3".
    const Unit unit = attribute.children.empty() ? attribute.unit : Unit::None;
    // A time fits the "time" row whatever number it is stored as, while the other units need the
    // numeric type to agree too.
    return type.unit == unit && (type.numericType == attribute.numericType || unit == Unit::Time);
}

} // namespace

std::string attributeTypeName(const Attribute& attribute)
{
    for (const AttributeType& type : kAttributeTypes)
        if (describes(type, attribute))
            return type.name;
    // Reached by combinations without a row, such as a kShort with Unit::Distance.
    return "double";
}

std::string dataTypeName(const Attribute& attribute)
{
    // The types of plug-ins share the value kPlugin, so the id has to tell them apart. An id that
    // is not found gives an empty name.
    if (attribute.dataType == MFnData::kPlugin) {
        const DataType* type = findDataType(attribute.pluginDataId);
        return type ? type->name : "";
    }
    for (const auto& [name, type] : kDataTypes)
        if (type == attribute.dataType)
            return name;
    return {};
}

bool setAttributeType(Attribute& attribute, const std::string& name)
{
    // Sets kind, numeric type and unit together and touches nothing else. After "typed" the data
    // type is still to be given by setDataType.
    for (const AttributeType& type : kAttributeTypes) {
        if (name == type.name) {
            attribute.kind = type.kind;
            attribute.numericType = type.numericType;
            attribute.unit = type.unit;
            return true;
        }
    }
    return false;
}

bool setDataType(Attribute& attribute, const std::string& name)
{
    // The kind is set before the name is looked up, so it is Typed even when the answer is false.
    attribute.kind = Kind::Typed;
    for (const auto& [typeName, type] : kDataTypes) {
        if (name == typeName) {
            attribute.dataType = type;
            return true;
        }
    }
    // The built-in names are tried first, so a plug-in type that shares one of them is not reached
    // by name.
    const DataType* type = findDataType(name);
    if (type) {
        attribute.dataType = MFnData::kPlugin;
        attribute.pluginDataId = type->id;
    }
    return type != nullptr;
}

double toUiUnit(double value, Unit unit)
{
    // Time and plain numbers pass through unchanged. With degrees as the UI unit, an angle of
    // 3.14159 comes out as about 180, and fromUiUnit takes it back.
    if (unit == Unit::Distance)
        return MDistance::internalToUI(value);
    return unit == Unit::Angle ? MAngle::internalToUI(value) : value;
}

double fromUiUnit(double value, Unit unit)
{
    if (unit == Unit::Distance)
        return MDistance::uiToInternal(value);
    return unit == Unit::Angle ? MAngle::uiToInternal(value) : value;
}

std::string enumFields(const Attribute& attribute)
{
    std::string text;
    // The value a field has when none is written: 0 for the first, then one more than the field
    // before. Fields with the values 2, 3 and 7 are written with "=2", with nothing and with "=7".
    int implied = 0;
    for (const Attribute::Field& field : attribute.fields) {
        text += (text.empty() ? "" : ":") + field.name;
        if (field.value != implied)
            text += "=" + std::to_string(field.value);
        implied = field.value + 1;
    }
    return text;
}

} // namespace host
