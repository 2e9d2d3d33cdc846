// An attribute of one node: the way to read, set and follow values from outside a compute.
#pragma once

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <array>

class MAngle;
class MDataHandle;
class MDistance;
class MIntArray;
class MPlugArray;
class MPxData;

namespace host {
struct PlugAccess;
}

class MPlug {
public:
    using Context = const MDGContext&;

    MPlug() = default;
    /// Null if the node does not have the attribute.
    MPlug(const MObject& node, const MObject& attribute);

    bool isNull(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    MObject attribute(MStatus* status = nullptr) const;
    /// Points the plug at another attribute of its node.
    MStatus setAttribute(const MObject& attribute);
    MString name(MStatus* status = nullptr) const;
    MString partialName(bool includeNodeName = false, bool includeNonMandatoryIndices = false,
                        bool includeInstancedIndices = false, bool useAlias = false, bool useFullAttributePath = false,
                        bool useLongNames = false, MStatus* status = nullptr) const;
    MString info(MStatus* status = nullptr) const { return name(status); }

    bool operator==(const MPlug& other) const = default;
    bool operator==(const MObject& attribute) const { return !m_attribute.isNull() && m_attribute == attribute; }
    /// The attribute, so that a plug can be given to a data block.
    operator MObject() const { return m_attribute; }

    bool isArray(MStatus* status = nullptr) const;
    bool isElement(MStatus* status = nullptr) const;
    bool isCompound(MStatus* status = nullptr) const;
    bool isChild(MStatus* status = nullptr) const;
    bool isDynamic(MStatus* status = nullptr) const;
    bool isKeyable(MStatus* status = nullptr) const;
    bool isLocked(MStatus* status = nullptr) const;
    MStatus setKeyable(bool keyable);
    MStatus setLocked(bool locked);

    unsigned numChildren(MStatus* status = nullptr) const;
    MPlug child(unsigned index, MStatus* status = nullptr) const;
    MPlug child(const MObject& attribute, MStatus* status = nullptr) const;
    MPlug parent(MStatus* status = nullptr) const;
    MPlug array(MStatus* status = nullptr) const;
    unsigned logicalIndex(MStatus* status = nullptr) const;
    MStatus selectAncestorLogicalIndex(unsigned index, const MObject& attribute = MObject::kNullObj);
    unsigned numElements(MStatus* status = nullptr) const;
    unsigned evaluateNumElements(MStatus* status = nullptr) const;
    unsigned numConnectedElements(MStatus* status = nullptr) const;
    unsigned getExistingArrayAttributeIndices(MIntArray& indices, MStatus* status = nullptr) const;
    /// The element comes to exist when it is read, set or connected.
    MPlug elementByLogicalIndex(unsigned index, MStatus* status = nullptr) const;
    MPlug elementByPhysicalIndex(unsigned index, MStatus* status = nullptr) const;
    MPlug connectionByPhysicalIndex(unsigned index, MStatus* status = nullptr) const;
    MPlug operator[](unsigned physicalIndex) const { return elementByPhysicalIndex(physicalIndex); }

    bool isConnected(MStatus* status = nullptr) const;
    bool isSource(MStatus* status = nullptr) const;
    bool isDestination(MStatus* status = nullptr) const;
    /// Replaces the array's content by the source, then the destinations. True if there are any.
    bool connectedTo(MPlugArray& plugs, bool asDestination, bool asSource, MStatus* status = nullptr) const;
    MPlug source(MStatus* status = nullptr) const;
    bool destinations(MPlugArray& plugs, MStatus* status = nullptr) const;

    // Reading evaluates. Distances are in centimetres and angles in radians. A failure leaves `value` as it is.
    MStatus getValue(bool& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(char& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(short& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(int& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(MInt64& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(float& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(double& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(MString& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(MTime& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(MAngle& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(MDistance& value, Context context = MDGContext::fsNormal) const;
    /// Fails for a single number, and for a typed plug that holds no data.
    MStatus getValue(MObject& value, Context context = MDGContext::fsNormal) const;
    MStatus getValue(MDataHandle& value, Context context = MDGContext::fsNormal) const;

    bool asBool(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    char asChar(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    short asShort(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    int asInt(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MInt64 asInt64(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    float asFloat(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    double asDouble(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MString asString(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MTime asMTime(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MAngle asMAngle(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MDistance asMDistance(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MObject asMObject(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    /// A copy of the value: writing to it does not change the plug.
    MDataHandle asMDataHandle(Context context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    void destructHandle(MDataHandle& handle) const;

    // Setting dirties and notifies even if the value stays the same. It fails on a locked plug.
    MStatus setBool(bool value);
    MStatus setChar(char value) { return setInt64(value); }
    MStatus setShort(short value) { return setInt64(value); }
    MStatus setInt(int value) { return setInt64(value); }
    MStatus setInt64(MInt64 value);
    MStatus setFloat(float value) { return setDouble(value); }
    MStatus setDouble(double value);
    MStatus setString(const MString& value);
    MStatus setMTime(const MTime& value);
    MStatus setMAngle(const MAngle& value);
    MStatus setMDistance(const MDistance& value);
    MStatus setMObject(const MObject& value);
    /// On success the plug owns the data, or shares it with the MFnPluginData that made it.
    MStatus setMPxData(MPxData* value);
    MStatus setMDataHandle(const MDataHandle& value);

    MStatus setValue(bool value) { return setBool(value); }
    MStatus setValue(char value) { return setChar(value); }
    MStatus setValue(short value) { return setShort(value); }
    MStatus setValue(int value) { return setInt(value); }
    MStatus setValue(float value) { return setFloat(value); }
    MStatus setValue(double value) { return setDouble(value); }
    MStatus setValue(const char* value) { return setString(value); }
    MStatus setValue(const MString& value) { return setString(value); }
    MStatus setValue(const MTime& value) { return setMTime(value); }
    MStatus setValue(const MAngle& value) { return setMAngle(value); }
    MStatus setValue(const MDistance& value) { return setMDistance(value); }
    MStatus setValue(const MObject& value) { return setMObject(value); }
    MStatus setValue(MPxData* value) { return setMPxData(value); }
    MStatus setValue(const MDataHandle& value) { return setMDataHandle(value); }

private:
    friend struct host::PlugAccess;

    MObject m_node;
    MObject m_attribute;
    std::array<int, 4> m_indices{-1, -1, -1, -1};
};
