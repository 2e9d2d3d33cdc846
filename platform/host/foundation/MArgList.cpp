/*
 * Reads a list of arguments, each holding one of several types, as whatever type the caller asks
 * for. The conversions sit in the get overloads: those for int and bool build on the one for
 * double, and the one for strings falls back on it. The as... methods wrap them and turn a failure
 * into a default value and a status.
 */
#include "foundation/Convert.h"

#include <maya/MArgList.h>

#include <climits>

using host::report;

namespace {

template <class T>
T read(const MArgList& arguments, unsigned index, MStatus* status)
{
    // A failed get leaves its target alone, so this start value makes the result 0, false or an
    // empty string.
    T value{};
    report(status, arguments.get(index, value));
    return value;
}

bool spellsFlag(const MString& text, const char* flag)
{
    // The dash is optional in the flag that is looked for: "t" and "-t" both match the argument
    // "-t". A null flag matches nothing.
    return flag && text == (*flag == '-' ? MString(flag) : "-" + MString(flag));
}

} // namespace

template <class T>
const T* MArgList::find(unsigned index) const
{
    // Null stands for a wrong type as well as for an index past the end, so callers need no range
    // check.
    return index < m_arguments.size() ? std::get_if<T>(&m_arguments[index]) : nullptr;
}

MArgList& MArgList::add(Argument argument)
{
    m_arguments.push_back(std::move(argument));
    return *this;
}

unsigned MArgList::length(MStatus* status) const
{
    report(status, MS::kSuccess);
    return static_cast<unsigned>(m_arguments.size());
}

MStatus MArgList::get(unsigned index, double& value) const
{
    if (const auto* integer = find<int>(index))
        value = *integer;
    else if (const auto* real = find<double>(index))
        value = *real;
    else if (const auto* text = find<MString>(index); text && text->isDouble())
        value = text->asDouble();
    else
        return MS::kInvalidParameter;
    return MS::kSuccess;
}

MStatus MArgList::get(unsigned index, int& value) const
{
    double real = 0;
    // Written as a negated range so that NaN is refused too. Converting a double outside the range
    // of int would be undefined; inside it the fraction is cut, 2.9 giving 2.
    if (!get(index, real) || !(real >= INT_MIN && real <= INT_MAX))
        return MS::kInvalidParameter;
    value = static_cast<int>(real);
    return MS::kSuccess;
}

MStatus MArgList::get(unsigned index, bool& value) const
{
    double real = 0;
    // The words count only if the argument is no number, and only in lower case.
    const MString word = asString(index);
    if (get(index, real))
        value = real != 0;
    else if (word == "true" || word == "yes" || word == "on")
        value = true;
    else if (word == "false" || word == "no" || word == "off")
        value = false;
    else
        return MS::kInvalidParameter;
    return MS::kSuccess;
}

MStatus MArgList::get(unsigned index, MString& value) const
{
    // Numbers become text with ten significant digits, enough for any 32-bit int; longer fractions
    // are rounded.
    double real = 0;
    if (const auto* text = find<MString>(index))
        value = *text;
    else if (get(index, real))
        value.set(real);
    else
        return MS::kInvalidParameter;
    return MS::kSuccess;
}

bool MArgList::asBool(unsigned index, MStatus* status) const
{
    return read<bool>(*this, index, status);
}

int MArgList::asInt(unsigned index, MStatus* status) const
{
    return read<int>(*this, index, status);
}

double MArgList::asDouble(unsigned index, MStatus* status) const
{
    return read<double>(*this, index, status);
}

MString MArgList::asString(unsigned index, MStatus* status) const
{
    return read<MString>(*this, index, status);
}

MStringArray MArgList::asStringArray(unsigned& index, MStatus* status) const
{
    const auto* strings = find<MStringArray>(index);
    // The index is taken by reference but is not moved on.
    return report(status, strings ? MS::kSuccess : MS::kInvalidParameter) ? *strings : MStringArray();
}

unsigned MArgList::flagIndex(const char* shortFlag, const char* longFlag) const
{
    for (unsigned index = 0; index < length(); ++index) {
        const auto* text = find<MString>(index);
        if (text && (spellsFlag(*text, shortFlag) || spellsFlag(*text, longFlag)))
            return index;
    }
    return kInvalidArgIndex;
}
