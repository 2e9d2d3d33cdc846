// The result of a MEL command, of whatever type.
#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MIntArray.h>
#include <maya/MStringArray.h>

#include <memory>

namespace mel {
class Value;
}

class MCommandResult {
public:
    enum Type {
        kInvalid,
        kInt,
        kIntArray,
        kDouble,
        kDoubleArray,
        kString,
        kStringArray,
        kVector,
        kVectorArray,
        kMatrix
    };

    MCommandResult(MStatus* status = nullptr);

    Type resultType(MStatus* status = nullptr) const;
    // Numbers convert into each other, and a single value into an array of one. Anything else fails.
    MStatus getResult(int& result) const;
    MStatus getResult(double& result) const;
    MStatus getResult(MString& result) const;
    MStatus getResult(MIntArray& result) const;
    MStatus getResult(MDoubleArray& result) const;
    MStatus getResult(MStringArray& result) const;
    MString stringResult(MStatus* status = nullptr) const;

private:
    friend class MGlobal;
    std::shared_ptr<mel::Value> m_value;
};
