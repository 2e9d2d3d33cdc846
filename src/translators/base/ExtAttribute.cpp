/*
 * Describes extension attributes as table rows and turns the rows into attributes of a Maya node
 * type. The functions in Ext only fill in a row, and nothing reaches Maya until
 * createExtAttributes() gives each row to a Creator. That checks the names, builds the attribute
 * with the function set for its kind, applies the flags and adds it to the node class. Its steps
 * share one status, and a failure in any of them is reported and ends as a null object in the
 * row's handle.
 */
#include "translators/base/ExtAttribute.h"

#include "core/Report.h"

#include <maya/MFnEnumAttribute.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MNodeClass.h>

using Kind = ExtAttribute::Kind;

namespace {

// Only the first initial value is filled, and the other two are zero. The kinds built from a Range
// read no more than that: an initial value of 90 becomes 90, 0, 0.
Range3 widened(const Range& range)
{
    return {range.min, range.max, range.softMin, range.softMax, {range.initial}};
}

/// Makes one attribute and adds it to its node type.
class Creator {
public:
    Creator(const MString& nodeType, const ExtAttribute& row) : m_Class(nodeType), m_Row(row) {}

    // Checks both names, builds the attribute, then adds it to the class. The result is null if
    // any of these fails.
    MObject run()
    {
        const AttributeNames& names = m_Row.names;
        // Both names are tested before anything is made, so a clash on the short name alone also
        // leaves the node type untouched.
        for (const MString& name : {names.longName, names.shortName}) {
            if (m_Class.hasAttribute(name, &m_Status) || !m_Status)
                return fail("creating", names, inQuotes(name) + " already exists");
        }

        MObject attribute = create();
        // create() has reported its failure already, so a second message is avoided here.
        if (attribute.isNull())
            return attribute;
        m_Status = m_Class.addExtensionAttribute(attribute);
        // The handle should refer to the attribute as the class holds it, so it is fetched again
        // by name after the adding.
        if (m_Status && m_Class.hasAttribute(names.shortName))
            attribute = m_Class.attribute(names.shortName, &m_Status);
        return m_Status ? attribute : fail("adding", names, m_Status.errorString());
    }

private:
    // Returns a null object so that callers can report and leave in one statement. The names are a
    // parameter because a child of a compound fails under its own names, not those of the row.
    MObject fail(const char* doing, const AttributeNames& names, const MString& reason) const
    {
        reportError(MString("Vantor: Error ") + doing + " " + inQuotes(names.longName) + " (" +
                    inQuotes(names.shortName) + ") attribute for type " + inQuotes(m_Class.typeName()) + ": " + reason);
        return MObject::kNullObj;
    }

    MObject create()
    {
        switch (m_Row.kind) {
        case Kind::Bool: return createNumber(MFnNumericData::kBoolean);
        case Kind::Int: return createNumber(MFnNumericData::kInt);
        case Kind::Float: return createNumber(MFnNumericData::kFloat);
        case Kind::Float2: return createNumber(MFnNumericData::k2Float);
        case Kind::FloatPair: return createCompound("XY", "XY");
        case Kind::Color: return createCompound("RGB", "rgb");
        case Kind::Enum: return createEnum();
        case Kind::String:
        case Kind::FileName:
        case Kind::Typed: return createTyped();
        // Leaves the switch for the code below it, which makes the message attribute.
        case Kind::Message: break;
        }
        MFnMessageAttribute attribute;
        attribute.create(m_Row.names.longName, m_Row.names.shortName, &m_Status);
        return finish(attribute, m_Row.names);
    }

    /// Follows a function set's create(), which has left its result in m_Status.
    MObject finish(MFnAttribute& attribute, const AttributeNames& names, bool isChild = false) const
    {
        // Tested first, because the setters below need an attribute that exists.
        if (!m_Status)
            return fail("creating", names, m_Status.errorString());
        // The flags come from the row, so the children of a compound get the same ones as their
        // parent.
        attribute.setStorable(m_Row.flags.storable);
        attribute.setHidden(m_Row.flags.hidden);
        attribute.setReadable(true);
        attribute.setWritable(true);
        attribute.setConnectable(true);
        // For a typed attribute the row's keyable flag is not applied.
        if (m_Row.kind != Kind::Typed)
            attribute.setKeyable(m_Row.flags.keyable);
        // Children are given no nice name in createCompound(), so there is nothing to override
        // theirs with.
        if (!isChild)
            attribute.setNiceNameOverride(names.niceName);
        return attribute.object();
    }

    /// A float attribute holds its limits and defaults in single precision.
    double asStored(double value) const { return m_Row.kind == Kind::Int ? value : static_cast<float>(value); }

    // Serves bool, int, float and the two-float kind, which all read only the first initial value.
    MObject createNumber(MFnNumericData::Type type)
    {
        const Range3& range = m_Row.range;
        MFnNumericAttribute attribute;
        attribute.create(m_Row.names.longName, m_Row.names.shortName, type, asStored(range.initial[0]), &m_Status);
        if (m_Status) {
            const bool isInt = m_Row.kind == Kind::Int;
            // A limit is set only if it lies inside the number range: with 1 and 360 both are. The
            // int range reaches one further down than up, hence the extra 1.
            if (range.min > (isInt ? -kIntMax - 1 : -kFloatMax))
                attribute.setMin(asStored(range.min));
            if (range.max < (isInt ? kIntMax : kFloatMax))
                attribute.setMax(asStored(range.max));
            // The test for a value has to come first, since an unset optional must not be read. A
            // soft limit equal to the hard one would add nothing and is left out.
            if (range.softMin && *range.softMin != range.min)
                attribute.setSoftMin(asStored(*range.softMin));
            if (range.softMax && *range.softMax != range.max)
                attribute.setSoftMax(asStored(*range.softMax));
        }
        return finish(attribute, m_Row.names);
    }

    /// One child for each letter.
    MObject createCompound(std::string_view longSuffixes, std::string_view shortSuffixes)
    {
        const AttributeNames& names = m_Row.names;
        MFnNumericAttribute attribute;
        // With two letters the third child stays a null object, which Maya takes as a compound of
        // two.
        std::array<MObject, 3> children;
        for (std::size_t i = 0; i < longSuffixes.size(); ++i) {
            // The length of 1 is needed because the letter is followed by the rest of the
            // suffixes. A color named tint and tn gets the children tintR and tnr, tintG and tng,
            // tintB and tnb.
            const AttributeNames child{names.longName + MString(&longSuffixes[i], 1),
                                       names.shortName + MString(&shortSuffixes[i], 1)};
            attribute.create(child.longName, child.shortName, MFnNumericData::kFloat, asStored(m_Row.range.initial[i]),
                             &m_Status);
            // The first child that fails ends the compound, and its own names are in the report.
            if ((children[i] = finish(attribute, child, true)).isNull())
                return MObject::kNullObj;
        }
        // The same function set now turns to the parent. The children are unaffected, as their
        // objects were stored in the array.
        attribute.create(names.longName, names.shortName, children[0], children[1], children[2], &m_Status);
        if (m_Status)
            attribute.setUsedAsColor(m_Row.kind == Kind::Color);
        return finish(attribute, names);
    }

    MObject createEnum()
    {
        MFnEnumAttribute attribute;
        // Maya keeps enum values as shorts, so the default and the field values must fit one. The
        // default is the value of a field, not its position in the list.
        attribute.create(m_Row.names.longName, m_Row.names.shortName, static_cast<short>(m_Row.range.initial[0]),
                         &m_Status);
        if (m_Status) {
            for (const EnumField& field : m_Row.fields)
                attribute.addField(field.name, static_cast<short>(field.value));
        }
        return finish(attribute, m_Row.names);
    }

    MObject createTyped()
    {
        const AttributeNames& names = m_Row.names;
        MFnTypedAttribute attribute;
        // The two calls pick different overloads, one for a type id and one for a built-in data
        // type, so they can't share a single argument.
        if (m_Row.kind == Kind::Typed)
            attribute.create(names.longName, names.shortName, m_Row.dataType, MObject::kNullObj, &m_Status);
        else
            attribute.create(names.longName, names.shortName, MFnData::kString, MObject::kNullObj, &m_Status);
        if (m_Status && m_Row.kind == Kind::FileName)
            attribute.setUsedAsFilename(true);
        return finish(attribute, names);
    }

    MNodeClass m_Class;
    // A reference, so the row has to outlive the Creator.
    const ExtAttribute& m_Row;
    // The outcome of the latest step. Each create() call must write to it, because finish() and
    // run() decide by it.
    MStatus m_Status;
};

} // namespace

ExtAttribute Ext::boolAttr(MObject& handle, AttributeNames names, bool initial, AttributeFlags flags)
{
    // The row keeps the address of the handle, here and in the functions below, so the handle must
    // still exist when the table is used.
    return {Kind::Bool, &handle, std::move(names), flags, {.initial = {initial ? 1.0 : 0.0}}};
}

ExtAttribute Ext::intAttr(MObject& handle, AttributeNames names, const Range& range, AttributeFlags flags)
{
    return {Kind::Int, &handle, std::move(names), flags, widened(range)};
}

ExtAttribute Ext::floatAttr(MObject& handle, AttributeNames names, const Range& range, AttributeFlags flags)
{
    return {Kind::Float, &handle, std::move(names), flags, widened(range)};
}

ExtAttribute Ext::float2Attr(MObject& handle, AttributeNames names, const Range& range, AttributeFlags flags)
{
    return {Kind::Float2, &handle, std::move(names), flags, widened(range)};
}

ExtAttribute Ext::floatPairAttr(MObject& handle, AttributeNames names, double x, double y, AttributeFlags flags)
{
    // The third initial value is zero and never read, because this kind has two children.
    return {Kind::FloatPair, &handle, std::move(names), flags, {.initial = {x, y}}};
}

ExtAttribute Ext::colorAttr(MObject& handle, AttributeNames names, std::array<double, 3> initial, AttributeFlags flags)
{
    return {Kind::Color, &handle, std::move(names), flags, {.initial = initial}};
}

ExtAttribute Ext::enumAttr(MObject& handle, AttributeNames names, EnumFields fields, int initial, AttributeFlags flags)
{
    // A double holds any int exactly, so the value survives until createEnum() converts it back.
    return {Kind::Enum,       &handle, std::move(names), flags, {.initial = {static_cast<double>(initial)}},
            std::move(fields)};
}

ExtAttribute Ext::stringAttr(MObject& handle, AttributeNames names, AttributeFlags flags)
{
    return {Kind::String, &handle, std::move(names), flags};
}

ExtAttribute Ext::fileNameAttr(MObject& handle, AttributeNames names, AttributeFlags flags)
{
    return {Kind::FileName, &handle, std::move(names), flags};
}

ExtAttribute Ext::typedAttr(MObject& handle, AttributeNames names, const MTypeId& dataType, bool hidden)
{
    // The two empty braces stand for the range and the enum fields, which this kind doesn't use.
    return {Kind::Typed, &handle, std::move(names), {.storable = false, .hidden = hidden}, {}, {}, dataType};
}

ExtAttribute Ext::messageAttr(MObject& handle, AttributeNames names, AttributeFlags flags)
{
    return {Kind::Message, &handle, std::move(names), flags};
}

bool createExtAttributes(const MString& nodeType, std::span<const ExtAttribute> attributes)
{
    bool complete = true;
    for (const ExtAttribute& row : attributes) {
        *row.handle = Creator(nodeType, row).run();
        // The creation stands in its own statement, so the short circuit here can't skip it. If
        // the second of three rows fails, the first and third handles are still filled and the
        // result is false. An empty table gives true.
        complete = complete && !row.handle->isNull();
    }
    return complete;
}

// The handle is only read, so the caller's copy keeps its value after the removal.
bool deleteExtAttribute(const MString& nodeType, const MObject& attribute)
{
    const MNodeClass nodeClass(nodeType);
    return checked(nodeClass.removeExtensionAttribute(attribute),
                   "Vantor: Error removing attribute for type " + inQuotes(nodeClass.typeName()) + ": ");
}
