// What all attributes have: names, flags and categories.
#pragma once

#include <maya/MFnData.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

namespace host {
// A declaration suffices for the shared pointers and the pointers to members used below.
struct Attribute;
}

// A derived function set reaches its attribute through attribute(), whose result it must test for
// null, and attaches a newly made one through adopt().
class MFnAttribute : public MFnBase {
public:
    // In Maya, breaking a connection deletes the array element, resets the value to its default or
    // leaves it as it is, in this order.
    enum DisconnectBehavior { kDelete, kReset, kNothing };

    MFnAttribute() = default;
    MFnAttribute(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kAttribute; }

    MString name(MStatus* status = nullptr) const;
    MString shortName(MStatus* status = nullptr) const;
    /// Null, with kNotFound, for an attribute that is no child.
    MObject parent(MStatus* status = nullptr) const;
    bool accepts(MFnData::Type dataType, MStatus* status = nullptr) const;
    // Plug-in data types are told apart by their id, not by the built-in enumeration.
    bool accepts(const MTypeId& id, MStatus* status = nullptr) const;
    bool isDynamic(MStatus* status = nullptr) const;
    bool isExtension(MStatus* status = nullptr) const;
    // Takes no status, so a caller cannot learn from it whether the function set was attached.
    bool hasCategory(const MString& category) const;

    // For this and the queries below, a bool alone cannot show a failure; pass a status where the
    // function set may be unattached.
    bool isReadable(MStatus* status = nullptr) const;
    bool isWritable(MStatus* status = nullptr) const;
    bool isConnectable(MStatus* status = nullptr) const;
    bool isStorable(MStatus* status = nullptr) const;
    bool isCached(MStatus* status = nullptr) const;
    bool isArray(MStatus* status = nullptr) const;
    bool isKeyable(MStatus* status = nullptr) const;
    bool isChannelBoxFlagSet(MStatus* status = nullptr) const;
    bool isHidden(MStatus* status = nullptr) const;
    bool isUsedAsColor(MStatus* status = nullptr) const;
    bool isUsedAsFilename(MStatus* status = nullptr) const;
    bool indexMatters(MStatus* status = nullptr) const;
    bool usesArrayDataBuilder(MStatus* status = nullptr) const;
    bool internal(MStatus* status = nullptr) const;

    MStatus setReadable(bool state);
    MStatus setWritable(bool state);
    MStatus setConnectable(bool state);
    MStatus setStorable(bool state);
    MStatus setCached(bool state);
    MStatus setArray(bool state);
    MStatus setKeyable(bool state);
    // In Maya this matters for attributes that are not keyable, since keyable ones appear in the
    // channel box anyway.
    MStatus setChannelBox(bool state);
    MStatus setHidden(bool state);
    MStatus setUsedAsColor(bool state);
    MStatus setUsedAsFilename(bool state);
    // In Maya this concerns arrays: with false, a connection can go to the next free element
    // without naming an index.
    MStatus setIndexMatters(bool state);
    // In Maya, compute() needs this set before it can use a builder to add or remove elements of
    // the array.
    MStatus setUsesArrayDataBuilder(bool state);
    // In Maya, the node is then asked through getInternalValue and setInternalValue when the value
    // is read or set.
    MStatus setInternal(bool state);
    // This setting and the next two have no getter in this class.
    MStatus setAffectsAppearance(bool state);
    MStatus setDisconnectBehavior(DisconnectBehavior behavior);
    MStatus setNiceNameOverride(const MString& niceName);
    MStatus addToCategory(const MString& category);

protected:
    /// Null, and a failure, while the function set is unattached.
    host::Attribute* attribute(MStatus* status = nullptr) const;
    /// Attaches to a new attribute. Fails for names that are no identifiers.
    MObject adopt(std::shared_ptr<host::Attribute> attribute, MStatus* status);

private:
    // The pointer to member selects which bool of the attribute to read, so one body can serve
    // many queries.
    bool flag(bool host::Attribute::*member, MStatus* status) const;
    // Leaves the children alone by default; a setter whose state must also hold for them has to
    // pass true for childrenToo.
    MStatus setFlag(bool host::Attribute::*member, bool state, bool childrenToo = false);
};
