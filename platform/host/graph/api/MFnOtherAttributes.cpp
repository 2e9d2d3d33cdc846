// The function sets for enum, typed, message and compound attributes.
#include "graph/Api.h"
#include "graph/AttributeBuilder.h"
#include "graph/PluginData.h"

#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnTypedAttribute.h>

using namespace host;

namespace {

// fieldName and fieldIndex share this search, the member pointer deciding whether values or names
// are compared. Fields are tried in the order they were added, so the earliest of several with the
// same key is returned. A null attribute ends in the same kInvalidParameter as a key that no field
// has.
template <class Key>
const Attribute::Field* findField(const Attribute* attribute, Key Attribute::Field::*member, const Key& key,
                                  MStatus* status)
{
    if (attribute)
        for (const Attribute::Field& field : attribute->fields)
            if (field.*member == key && report(status, MS::kSuccess))
                return &field;
    report(status, MS::kInvalidParameter);
    return nullptr;
}

/// Null if the attribute cannot hold that data.
AttributePtr withDefault(const AttributePtr& attribute, const MObject& data)
{
    // The attribute passed in is edited in place, and the result is that same attribute. When
    // coerce refuses the data the former default stays, so a failed setDefault changes nothing.
    const auto value = attribute->coerce(fromDataObject(data));
    if (value)
        attribute->defaultValue = *value;
    return value ? attribute : nullptr;
}

} // namespace

MObject MFnEnumAttribute::create(const MString& name, const MString& shortName, short initial, MStatus* status)
{
    // The field list starts empty and grows through addField, so the initial value is stored
    // before a field for it can exist.
    return adopt(attr::enumeration(toStd(name), toStd(shortName), {}, initial), status);
}

// Neither the name nor the value is compared with the fields already there. A repeated one is
// appended, but findField keeps returning the earlier entry.
MStatus MFnEnumAttribute::addField(const MString& fieldName, short value)
{
    MStatus status;
    if (attribute(&status) && succeedIf(!injectedFailure("MFnEnumAttribute::addField", attribute()->name), &status))
        attribute()->fields.push_back({toStd(fieldName), value});
    return status;
}

MString MFnEnumAttribute::fieldName(short value, MStatus* status) const
{
    const auto* field = findField(attribute(), &Attribute::Field::value, int{value}, status);
    return field ? toMString(field->name) : MString();
}

// Returns the value given to the field, not its position: after addField("a", 5) and addField("b",
// 9), asking for "b" gives 9. An unknown name gives 0, which can also be a real field's value, so
// only the status tells the two apart.
short MFnEnumAttribute::fieldIndex(const MString& fieldName, MStatus* status) const
{
    const auto* field = findField(attribute(), &Attribute::Field::name, toStd(fieldName), status);
    return static_cast<short>(field ? field->value : 0);
}

MStatus MFnEnumAttribute::setDefault(short value)
{
    MStatus status;
    if (attribute(&status))
        attribute()->defaultValue = int{value};
    return status;
}

MStatus MFnEnumAttribute::getDefault(short& value) const
{
    MStatus status;
    // Without an attribute the caller's variable is left as it was.
    if (attribute(&status))
        value = static_cast<short>(attribute()->defaultValue.toInt());
    return status;
}

MObject MFnTypedAttribute::create(const MString& name, const MString& shortName, MFnData::Type dataType,
                                  const MObject& initial, MStatus* status)
{
    return adopt(withDefault(attr::typed(toStd(name), toStd(shortName), dataType), initial), status);
}

MObject MFnTypedAttribute::create(const MString& name, const MString& shortName, const MTypeId& id,
                                  const MObject& initial, MStatus* status)
{
    const AttributePtr created = attr::typed(toStd(name), toStd(shortName), MFnData::kPlugin);
    // The id has to be in place before withDefault, because coerce then judges the initial data
    // against the finished attribute.
    created->pluginDataId = id.id();
    // An id with no registered data type yields null without a look at the initial data, so the
    // data type must be registered before attributes of it are created.
    return adopt(findDataType(id.id()) ? withDefault(created, initial) : nullptr, status);
}

MFnData::Type MFnTypedAttribute::attrType(MStatus* status) const
{
    return attribute(status) ? attribute()->dataType : MFnData::kInvalid;
}

MStatus MFnTypedAttribute::setDefault(const MObject& data)
{
    // withDefault works on the live attribute through its owning pointer. A missing attribute and
    // data of the wrong type both end in kFailure.
    return attribute() && withDefault(attribute()->shared(), data) ? MS::kSuccess : MS::kFailure;
}

MStatus MFnTypedAttribute::getDefault(MObject& data) const
{
    MStatus status;
    if (attribute(&status))
        data = toDataObject(attribute()->defaultValue);
    return status;
}

MObject MFnMessageAttribute::create(const MString& name, const MString& shortName, MStatus* status)
{
    return adopt(attr::message(toStd(name), toStd(shortName)), status);
}

MObject MFnCompoundAttribute::create(const MString& name, const MString& shortName, MStatus* status)
{
    return adopt(attr::compound(toStd(name), toStd(shortName), {}), status);
}

MStatus MFnCompoundAttribute::addChild(const MObject& child)
{
    const Attribute* part = toAttribute(child);
    // A child may have one parent only, so one that already belongs to a compound is refused. The
    // isWithin test refuses an attribute that this compound itself lies under, which would close
    // the tree into a loop.
    if (!attribute() || !part || part->parent || attribute()->isWithin(*part))
        return MS::kInvalidParameter;
    if (injectedFailure("MFnCompoundAttribute::addChild", part->name))
        return MS::kFailure;
    attribute()->addChild(part->shared());
    return MS::kSuccess;
}

unsigned MFnCompoundAttribute::numChildren(MStatus* status) const
{
    return attribute(status) ? static_cast<unsigned>(attribute()->children.size()) : 0;
}

MObject MFnCompoundAttribute::child(unsigned index, MStatus* status) const
{
    // Without an attribute numChildren gives 0, so no index passes and the attribute is not
    // dereferenced.
    return succeedIf(index < numChildren(), status) ? MObject(attribute()->children[index]) : MObject();
}
