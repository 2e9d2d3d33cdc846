#pragma once

#include <maya/MStringArray.h>

#include <variant>

/// The arguments of a command, or the values of a plug-in data type in a scene file. Reading converts between numbers
/// and text, and fails on an index out of range or on text that is not of the type asked for.
class MArgList {
public:
    static constexpr unsigned kInvalidArgIndex = ~0u;

    unsigned length(MStatus* status = nullptr) const;
    /// For the host, which would lose digits by passing such an argument on as text.
    bool isDouble(unsigned index) const
    {
        return index < m_arguments.size() && std::holds_alternative<double>(m_arguments[index]);
    }

    bool asBool(unsigned index, MStatus* status = nullptr) const;
    int asInt(unsigned index, MStatus* status = nullptr) const;
    double asDouble(unsigned index, MStatus* status = nullptr) const;
    MString asString(unsigned index, MStatus* status = nullptr) const;
    MStringArray asStringArray(unsigned& index, MStatus* status = nullptr) const;
    MStatus get(unsigned index, bool& value) const;
    MStatus get(unsigned index, int& value) const;
    MStatus get(unsigned index, double& value) const;
    MStatus get(unsigned index, MString& value) const;

    /// Where "-shortFlag" or "-longFlag" stands, or kInvalidArgIndex. The names may come with or without the dash.
    unsigned flagIndex(const char* shortFlag, const char* longFlag = nullptr) const;

    MArgList& addArg(bool value) { return add(value ? 1 : 0); }
    MArgList& addArg(int value) { return add(value); }
    MArgList& addArg(double value) { return add(value); }
    MArgList& addArg(const char* value) { return add(MString(value)); }
    MArgList& addArg(const MString& value) { return add(value); }
    MArgList& addArg(const MStringArray& value) { return add(value); }

private:
    using Argument = std::variant<int, double, MString, MStringArray>;

    MArgList& add(Argument argument);
    template <class T>
    const T* find(unsigned index) const;

    std::vector<Argument> m_arguments;
};
