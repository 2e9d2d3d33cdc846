// Makes and opens data of a plug-in's type.
#pragma once

#include <maya/MFnData.h>
#include <maya/MTypeId.h>

// Makes data of a type identified by an MTypeId and gives access to the MPxData behind it.
// constData is the same lookup as data, with the same status, behind a const pointer.
class MPxData;

class MFnPluginData : public MFnData {
public:
    MFnPluginData() = default;
    MFnPluginData(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kPluginData; }

    MObject create(const MTypeId& id, MStatus* status = nullptr);
    MTypeId typeId(MStatus* status = nullptr) const;
    MPxData* data(MStatus* status = nullptr) const;
    const MPxData* constData(MStatus* status = nullptr) const { return data(status); }
};
