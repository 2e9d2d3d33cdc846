// The base of the function sets, each of which works on the MObject that it is attached to.
#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>

class MFnBase {
public:
    virtual ~MFnBase() = default;

    /// The kind of object that the function set accepts.
    virtual MFn::Type type() const { return MFn::kBase; }
    bool hasObj(MFn::Type kind) const { return m_object.hasFn(kind); }
    bool hasObj(const MObject& object) const { return object.hasFn(type()); }
    MObject object(MStatus* status = nullptr) const;
    /// An object of another kind fails with kInvalidParameter and leaves the function set unattached.
    virtual MStatus setObject(const MObject& object);

protected:
    /// For constructors: setObject with an optional status.
    void attach(const MObject& object, MStatus* status);

    MObject m_object;
};
