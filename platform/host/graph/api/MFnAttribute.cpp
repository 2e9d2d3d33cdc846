/*
 * Lets plug-in code create, inspect and change attribute definitions through the attribute held in
 * m_object. Creating functions end in adopt, which checks the names and attaches the new attribute
 * or clears m_object. The yes-or-no properties share flag and setFlag, which take a pointer to the
 * Attribute member to read or write. Getters return a neutral value when no attribute is attached,
 * so only the status tells that apart from a real answer.
 */
#include "graph/Api.h"
#include "graph/NameTable.h"

#include <maya/MFnAttribute.h>

using namespace host;

namespace {

// A name passes only if legalName would leave it unchanged. The characters # and : are refused
// separately, so "a:b" fails, as does an empty name.
bool isIdentifier(const std::string& name)
{
    return !name.empty() && legalName(name) == name && name.find_first_of("#:") == std::string::npos;
}

} // namespace

// Resolves m_object afresh on each call and gives null when it holds no attribute. Other methods
// call it once with the status to report a failure, then again without it to use the result.
Attribute* MFnAttribute::attribute(MStatus* status) const
{
    Attribute* attached = toAttribute(m_object);
    succeedIf(attached, status);
    return attached;
}

// Creators pass a null attribute to signal bad arguments, which ends as kInvalidParameter. Any
// failure also empties m_object, so the function set does not stay attached to an earlier
// attribute.
MObject MFnAttribute::adopt(std::shared_ptr<Attribute> created, MStatus* status)
{
    const bool isValid = created && isIdentifier(created->name) && isIdentifier(created->shortName);
    // The second check runs only if the first passed. That keeps kInvalidParameter from being
    // overwritten and guarantees that created is not null when its name is read.
    const bool made = succeedIf(isValid, status, MS::kInvalidParameter) &&
                      succeedIf(!injectedFailure("MFnAttribute::create", created->name), status);
    return m_object = made ? MObject(std::move(created)) : MObject();
}

bool MFnAttribute::flag(bool Attribute::*member, MStatus* status) const
{
    return attribute(status) && attribute()->*member;
}

MStatus MFnAttribute::setFlag(bool Attribute::*member, bool state, bool childrenToo)
{
    if (!attribute())
        return MS::kFailure;
    attribute()->*member = state;
    // Only numeric attributes hand the flag down, because their children are the components of one
    // value. With a numeric triple, setKeyable(false) changes four attributes: the parent and its
    // three components. Children of other kinds of compound keep their own flags.
    if (childrenToo && attribute()->kind == Attribute::Kind::Numeric)
        for (const AttributePtr& child : attribute()->children)
            (*child).*member = state;
    return MS::kSuccess;
}

MString MFnAttribute::name(MStatus* status) const
{
    return attribute(status) ? toMString(attribute()->name) : MString();
}

MString MFnAttribute::shortName(MStatus* status) const
{
    return attribute(status) ? toMString(attribute()->shortName) : MString();
}

// A top-level attribute has no parent and gives kNotFound, which differs from the failure reported
// when no attribute is attached.
MObject MFnAttribute::parent(MStatus* status) const
{
    return attribute(status) && succeedIf(attribute()->parent, status, MS::kNotFound) ? toMObject(attribute()->parent)
                                                                                      : MObject();
}

// Generic attributes and those of type kAny accept every data type. A numeric attribute is
// compared as kNumeric, whatever its dataType field says.
bool MFnAttribute::accepts(MFnData::Type dataType, MStatus* status) const
{
    const Attribute* own = attribute(status);
    return own && (own->kind == Attribute::Kind::Generic || own->dataType == MFnData::kAny ||
                   dataType == (own->kind == Attribute::Kind::Numeric ? MFnData::kNumeric : own->dataType));
}

bool MFnAttribute::accepts(const MTypeId& id, MStatus* status) const
{
    // The first test succeeds only with an attribute attached, so the id can be read after it. A
    // pluginDataId of 0 places no limit on the plug-in type.
    return accepts(MFnData::kPlugin, status) &&
           (attribute()->pluginDataId == 0 || attribute()->pluginDataId == id.id());
}

bool MFnAttribute::isDynamic(MStatus* status) const
{
    return attribute(status) && attribute()->origin == Attribute::Origin::Dynamic;
}

bool MFnAttribute::isExtension(MStatus* status) const
{
    return attribute(status) && attribute()->origin == Attribute::Origin::Extension;
}

bool MFnAttribute::hasCategory(const MString& category) const
{
    return attribute() && std::ranges::count(attribute()->categories, toStd(category)) > 0;
}

MStatus MFnAttribute::addToCategory(const MString& category)
{
    MStatus status;
    // A category that is already present is not added again, and the call still succeeds.
    if (attribute(&status) && !hasCategory(category))
        attribute()->categories.push_back(toStd(category));
    return status;
}

MStatus MFnAttribute::setNiceNameOverride(const MString& niceName)
{
    MStatus status;
    if (attribute(&status))
        attribute()->niceName = toStd(niceName);
    return status;
}

// Both flags are written each time, so at most one ends up true: kDelete sets the first and clears
// the second, kReset does the reverse, and any other behaviour clears both. The first status can
// be dropped because both calls fail only when no attribute is attached.
MStatus MFnAttribute::setDisconnectBehavior(DisconnectBehavior behavior)
{
    setFlag(&Attribute::deleteOnDisconnect, behavior == kDelete);
    return setFlag(&Attribute::resetOnDisconnect, behavior == kReset);
}

// False can mean either that the flag is off or that no attribute is attached. The other flag
// getters below work the same way.
bool MFnAttribute::isReadable(MStatus* status) const
{
    return flag(&Attribute::readable, status);
}

bool MFnAttribute::isWritable(MStatus* status) const
{
    return flag(&Attribute::writable, status);
}

bool MFnAttribute::isConnectable(MStatus* status) const
{
    return flag(&Attribute::connectable, status);
}

bool MFnAttribute::isStorable(MStatus* status) const
{
    return flag(&Attribute::storable, status);
}

bool MFnAttribute::isCached(MStatus* status) const
{
    return flag(&Attribute::cached, status);
}

bool MFnAttribute::isArray(MStatus* status) const
{
    return flag(&Attribute::array, status);
}

bool MFnAttribute::isKeyable(MStatus* status) const
{
    return flag(&Attribute::keyable, status);
}

bool MFnAttribute::isChannelBoxFlagSet(MStatus* status) const
{
    return flag(&Attribute::channelBox, status);
}

bool MFnAttribute::isHidden(MStatus* status) const
{
    return flag(&Attribute::hidden, status);
}

bool MFnAttribute::isUsedAsColor(MStatus* status) const
{
    return flag(&Attribute::usedAsColor, status);
}

bool MFnAttribute::isUsedAsFilename(MStatus* status) const
{
    return flag(&Attribute::usedAsFilename, status);
}

bool MFnAttribute::indexMatters(MStatus* status) const
{
    return flag(&Attribute::indexMatters, status);
}

bool MFnAttribute::usesArrayDataBuilder(MStatus* status) const
{
    return flag(&Attribute::usesArrayDataBuilder, status);
}

bool MFnAttribute::internal(MStatus* status) const
{
    return flag(&Attribute::internal, status);
}

// The last argument passes the flag on to the components of a numeric tuple, so that parent and
// components agree.
MStatus MFnAttribute::setReadable(bool state)
{
    return setFlag(&Attribute::readable, state, true);
}

MStatus MFnAttribute::setWritable(bool state)
{
    return setFlag(&Attribute::writable, state, true);
}

MStatus MFnAttribute::setConnectable(bool state)
{
    return setFlag(&Attribute::connectable, state, true);
}

MStatus MFnAttribute::setStorable(bool state)
{
    return setFlag(&Attribute::storable, state, true);
}

MStatus MFnAttribute::setCached(bool state)
{
    return setFlag(&Attribute::cached, state, true);
}

// Only the attribute itself becomes an array. Its children stay single, since they belong to each
// element.
MStatus MFnAttribute::setArray(bool state)
{
    return setFlag(&Attribute::array, state);
}

MStatus MFnAttribute::setKeyable(bool state)
{
    return setFlag(&Attribute::keyable, state, true);
}

MStatus MFnAttribute::setChannelBox(bool state)
{
    return setFlag(&Attribute::channelBox, state, true);
}

MStatus MFnAttribute::setHidden(bool state)
{
    return setFlag(&Attribute::hidden, state, true);
}

MStatus MFnAttribute::setUsedAsColor(bool state)
{
    return setFlag(&Attribute::usedAsColor, state);
}

MStatus MFnAttribute::setUsedAsFilename(bool state)
{
    return setFlag(&Attribute::usedAsFilename, state);
}

MStatus MFnAttribute::setIndexMatters(bool state)
{
    return setFlag(&Attribute::indexMatters, state);
}

MStatus MFnAttribute::setUsesArrayDataBuilder(bool state)
{
    return setFlag(&Attribute::usesArrayDataBuilder, state);
}

// Children are left alone here. The lookup of a plug's keeper climbs through the parents, so
// marking a compound is enough to cover them.
MStatus MFnAttribute::setInternal(bool state)
{
    return setFlag(&Attribute::internal, state);
}

MStatus MFnAttribute::setAffectsAppearance(bool state)
{
    return setFlag(&Attribute::affectsAppearance, state);
}
