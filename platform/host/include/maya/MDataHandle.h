// One value of a data block. Reading through it evaluates nothing, and writing dirties nothing.
#pragma once

#include <maya/MFloatVector.h>
#include <maya/MFnNumericData.h>
#include <maya/MMatrix.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MVector.h>

#include <vector>

// Only declared here, so a caller of asTime, asAngle or asDistance must include the header of the
// class that it gets back.
class MAngle;
class MDistance;
class MPlug;
class MPxData;
class MTime;

namespace host {
struct Handle;
}

// The narrow accessors are thin conversions over a few wide ones: integers pass through asInt64
// and setInt64, floating-point values through asDouble and setDouble, and pairs and triples
// through set2Double and set3Double. A change to one of the wide methods therefore reaches every
// accessor built on it.
class MDataHandle {
public:
    // Leaves the host handle null until a handle from a data block is assigned.
    MDataHandle() = default;

    bool isNumeric() const;
    MFnNumericData::Type numericType() const;
    MFnData::Type type() const;
    /// Of the plug-in data that it holds.
    MTypeId typeId() const;
    /// The plug-in data types that the attribute takes.
    std::vector<MTypeId> acceptedTypeIds() const;
    MObject attribute() const;
    MDataHandle child(const MObject& attribute) const;

    bool asBool() const;
    // Narrowing keeps the low bits and reports nothing: a stored 300 comes back as 44 where char
    // has eight bits.
    char asChar() const { return static_cast<char>(asInt64()); }
    unsigned char asUChar() const { return static_cast<unsigned char>(asInt64()); }
    // Wraps in the same way: 70000 reads as 4464.
    short asShort() const { return static_cast<short>(asInt64()); }
    int asInt() const { return static_cast<int>(asInt64()); }
    int asLong() const { return asInt(); }
    MInt64 asInt64() const;
    // The address is kept as a plain integer, so the handle knows nothing of the lifetime of what
    // it points to.
    void* asAddr() const { return reinterpret_cast<void*>(asInt64()); }
    // Rounds to single precision, so 16777217 reads as 16777216.
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    MString asString() const;
    MTime asTime() const;
    MAngle asAngle() const;
    MDistance asDistance() const;
    MVector asVector() const;
    MFloatVector asFloatVector() const;
    MMatrix asMatrix() const;
    // These are copies, which stay valid for the next 256 such calls.
    const short2& asShort2() const;
    const short3& asShort3() const;
    const int2& asInt2() const;
    const int3& asInt3() const;
    const float2& asFloat2() const;
    const float3& asFloat3() const;
    const double2& asDouble2() const;
    const double3& asDouble3() const;
    /// Null if the plug holds none.
    MPxData* asPluginData() const;
    MObject data() const;
    // Returns whatever data() returns, so a caller that is unsure of the kind has to test the
    // object.
    MObject asMesh() const { return data(); }

    void set(bool value) { setBool(value); }
    // Stored as a number and not as text; where char is signed, the byte 0xFF is stored as -1.
    void set(char value) { setInt64(value); }
    void set(short value) { setInt64(value); }
    void set(int value) { setInt64(value); }
    void set(float value) { setDouble(value); }
    void set(double value) { setDouble(value); }
    // Going through double loses nothing here, because a double holds every 32-bit integer
    // exactly.
    void set(int x, int y) { set2Double(x, y); }
    void set(float x, float y) { set2Double(x, y); }
    void set(double x, double y) { set2Double(x, y); }
    void set(int x, int y, int z) { set3Double(x, y, z); }
    void set(float x, float y, float z) { set3Double(x, y, z); }
    void set(double x, double y, double z) { set3Double(x, y, z); }
    void set(const MVector& value) { set3Double(value.x, value.y, value.z); }
    void set(const MFloatVector& value) { set3Double(value.x, value.y, value.z); }
    void set(const MMatrix& value) { setMMatrix(value); }
    void set(const MTime& value) { setMTime(value); }
    // Without this overload a string literal would pick set(bool), since the built-in conversion
    // from pointer to bool ranks above the user-defined one to MString.
    void set(const char* value) { setString(value); }
    void set(const MString& value) { setString(value); }
    MStatus set(const MObject& data) { return setMObject(data); }
    // Also chosen for a pointer to a derived data class, because conversion to a base pointer
    // ranks above conversion to bool.
    MStatus set(MPxData* data) { return setMPxData(data); }

    // True is stored as 1 and false as 0.
    void setBool(bool value) { setInt64(value); }
    void setShort(short value) { setInt64(value); }
    void setInt(int value) { setInt64(value); }
    // A 64-bit value has to be passed here by name, because set() has no overload for it and the
    // call would be ambiguous.
    void setInt64(MInt64 value);
    void setFloat(float value) { setDouble(value); }
    void setDouble(double value);
    void set2Int(int x, int y) { set2Double(x, y); }
    void set2Float(float x, float y) { set2Double(x, y); }
    void set2Double(double x, double y);
    void set3Int(int x, int y, int z) { set3Double(x, y, z); }
    void set3Float(float x, float y, float z) { set3Double(x, y, z); }
    void set3Double(double x, double y, double z);
    // Forwards to set(), while set(const MMatrix&) forwards the other way, to its named setter.
    // Each pair needs one side with a real body, or the two would call each other without end.
    void setMVector(const MVector& value) { set(value); }
    void setMFloatVector(const MFloatVector& value) { set(value); }
    void setMMatrix(const MMatrix& value);
    void setMTime(const MTime& value);
    void setString(const MString& value);
    MStatus setMObject(const MObject& data);
    /// On success the plug owns the data, or shares it with the MFnPluginData that made it.
    MStatus setMPxData(MPxData* data);
    MStatus copy(const MDataHandle& source);
    void setClean();

    // For the host.
    explicit MDataHandle(std::shared_ptr<host::Handle> handle) : m_handle(std::move(handle)) {}
    // Returned by reference, so it adds no owner; copy the pointer if it must outlive this handle.
    const std::shared_ptr<host::Handle>& hostHandle() const { return m_handle; }

private:
    // Shared by all copies of this handle.
    std::shared_ptr<host::Handle> m_handle;
};
