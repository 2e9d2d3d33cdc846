// The base of a plug-in's data types.
#pragma once

#include <maya/MArgList.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <iosfwd>

namespace host {
class PluginData;
}

class MPxData {
public:
    enum Type { kData, kGeometryData, kLast };

    MPxData() = default;
    // A copy belongs to nobody yet.
    MPxData(const MPxData&) {}
    MPxData& operator=(const MPxData&) { return *this; }
    virtual ~MPxData();

    /// `lastParsed` is the first argument to read on entry.
    virtual MStatus readASCII(const MArgList& arguments, unsigned& lastParsed);
    virtual MStatus readBinary(std::istream& in, unsigned length);
    virtual MStatus writeASCII(std::ostream& out);
    virtual MStatus writeBinary(std::ostream& out);
    virtual void copy(const MPxData& source) = 0;
    virtual MTypeId typeId() const = 0;
    virtual MString name() const = 0;

private:
    friend class host::PluginData;
    host::PluginData* m_owner = nullptr;
};
