// What travels along a connection between two plug-in nodes: the upstream node's engine node, or a constant.
// The 19 concrete types are in core/PinData.h; code that serves them all takes a PinDataKind.
#pragma once

#include "core/VantorValue.h"

#include <maya/MPxData.h>

class MDataHandle;
class MObject;
class MPlug;
namespace Vantor {
class ApiNode;
}

class DataVantor : public MPxData {
public:
    /// `data` as pin data, or null when it is absent, of a foreign type or holds an invalid value.
    static DataVantor* valid(MPxData* data);
    static const DataVantor* valid(const MPxData* data);

    MStatus readASCII(const MArgList& args, unsigned& index) override;
    MStatus readBinary(std::istream& in, unsigned length) override;
    MStatus writeASCII(std::ostream& out) override;
    MStatus writeBinary(std::ostream& out) override;
    void copy(const MPxData& source) override;

    VantorValue m_Value;
    Vantor::ApiNode* m_pNode = nullptr; // not owned, and never written to a scene file
};

/// One pin-data type.
struct PinDataKind {
    unsigned id; // stored in scene files, like the name
    const char* typeName;
    void* (*creator)();
    const char* words;                // names the type in messages
    const char* category = nullptr;   // put on inputs of this type; the MEL scripts choose a control by it
    const char* defaultWords = words; // names the type in the message about a refused default

    /// Gives the node's attribute new data of this type that holds `value`. Reports a failure.
    bool setPlugDefaultValue(const MObject& node, const MObject& attribute, const VantorValue& value = {}) const;
    /// Gives the plug new data of this type that holds `value`.
    MStatus setPlugValue(MPlug& plug, const VantorValue& value) const;
    /// Makes new data in an output handle and returns what the handle then holds. Reports a failure, and returns null.
    DataVantor* createNew(MDataHandle& handle) const;
    /// The valid data that an output handle already holds, or else createNew().
    DataVantor* findOrCreate(MDataHandle& handle) const;
};
