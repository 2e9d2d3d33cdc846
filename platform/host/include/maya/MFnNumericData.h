// Two to four numbers as one data object, and the types that a numeric attribute can have.
#pragma once

#include <maya/MFnData.h>

#include <initializer_list>

// Reads and writes small tuples of numbers held in a data object. Each public accessor names a
// fixed Type and forwards to the private get or set, where values travel as doubles whatever the
// tuple's type. On reading, numbers() checks the type and get casts each double back to the
// caller's type. The getData and setData overloads choose the tuple type from the C++ types of
// their arguments.
class MFnNumericData : public MFnData {
public:
    // Inside this class, Type and kInvalid hide the members of the same name in MFnData, and the
    // two enums are not interchangeable. The Int names are aliases of the Long ones, so a switch
    // cannot have a case for both kInt and kLong.
    enum Type {
        kInvalid = 0,
        kBoolean = 1,
        kByte = 2,
        kChar = 3,
        kShort = 4,
        k2Short = 5,
        k3Short = 6,
        kLong = 7,
        kInt = kLong,
        k2Long = 8,
        k2Int = k2Long,
        k3Long = 9,
        k3Int = k3Long,
        kInt64 = 10,
        kFloat = 11,
        k2Float = 12,
        k3Float = 13,
        kDouble = 14,
        k2Double = 15,
        k3Double = 16,
        k4Double = 17,
        kAddr = 18,
        kLast = 19
    };

    MFnNumericData() = default;
    MFnNumericData(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kNumericData; }

    MObject create(Type dataType, MStatus* status = nullptr);
    Type numericType(MStatus* status = nullptr) const;

    // Each fails unless the data has exactly that type.
    MStatus getData2Short(short& x, short& y) const { return get(k2Short, x, y); }
    MStatus getData2Int(int& x, int& y) const { return get(k2Int, x, y); }
    MStatus getData2Float(float& x, float& y) const { return get(k2Float, x, y); }
    MStatus getData2Double(double& x, double& y) const { return get(k2Double, x, y); }
    MStatus getData3Short(short& x, short& y, short& z) const { return get(k3Short, x, y, z); }
    MStatus getData3Int(int& x, int& y, int& z) const { return get(k3Int, x, y, z); }
    MStatus getData3Float(float& x, float& y, float& z) const { return get(k3Float, x, y, z); }
    MStatus getData3Double(double& x, double& y, double& z) const { return get(k3Double, x, y, z); }
    // The variables' type decides what the data must be: two floats ask for k2Float, and fail on
    // k2Double data rather than convert.
    MStatus getData(int& x, int& y) const { return getData2Int(x, y); }
    MStatus getData(float& x, float& y) const { return getData2Float(x, y); }
    MStatus getData(double& x, double& y) const { return getData2Double(x, y); }
    MStatus getData(int& x, int& y, int& z) const { return getData3Int(x, y, z); }
    MStatus getData(float& x, float& y, float& z) const { return getData3Float(x, y, z); }
    MStatus getData(double& x, double& y, double& z) const { return getData3Double(x, y, z); }

    // The casts are needed because braces forbid the narrowing conversion from a short or int
    // variable to double. Float to double is not narrowing, so the float setters do without.
    MStatus setData2Short(short x, short y) { return set(k2Short, {double(x), double(y)}); }
    MStatus setData2Int(int x, int y) { return set(k2Int, {double(x), double(y)}); }
    MStatus setData2Float(float x, float y) { return set(k2Float, {x, y}); }
    MStatus setData2Double(double x, double y) { return set(k2Double, {x, y}); }
    MStatus setData3Short(short x, short y, short z) { return set(k3Short, {double(x), double(y), double(z)}); }
    MStatus setData3Int(int x, int y, int z) { return set(k3Int, {double(x), double(y), double(z)}); }
    MStatus setData3Float(float x, float y, float z) { return set(k3Float, {x, y, z}); }
    MStatus setData3Double(double x, double y, double z) { return set(k3Double, {x, y, z}); }
    // Two shorts passed here are promoted to int and end up in setData2Int, so k2Short data needs
    // setData2Short. Mixing an int with a double is ambiguous and does not compile.
    MStatus setData(int x, int y) { return setData2Int(x, y); }
    MStatus setData(float x, float y) { return setData2Float(x, y); }
    MStatus setData(double x, double y) { return setData2Double(x, y); }
    MStatus setData(int x, int y, int z) { return setData3Int(x, y, z); }
    MStatus setData(float x, float y, float z) { return setData3Float(x, y, z); }
    MStatus setData(double x, double y, double z) { return setData3Double(x, y, z); }

private:
    /// Null unless the data has that type.
    double* numbers(Type dataType) const;
    MStatus set(Type dataType, std::initializer_list<double> values);

    // The number of variables must match the count in dataType, since the pointer advances once
    // for each: k3Float with x, y, z reads elements 0, 1 and 2.
    template <class... Numbers>
    MStatus get(Type dataType, Numbers&... out) const
    {
        // A null pointer means the type did not match; the call then returns before any output
        // variable is written.
        const double* next = numbers(dataType);
        if (!next)
            return MStatus::kInvalidParameter;
        ((out = static_cast<Numbers>(*next++)), ...);
        return MStatus::kSuccess;
    }
};
