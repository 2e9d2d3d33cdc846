/*
 * Answers the Maya API's MArgParser from a mel::Arguments. The constructor turns the MArgList into
 * MEL values and parses them against the definition held by the MSyntax. After that, flags are
 * resolved to their long names, and each value passes through one template that converts it and
 * reports failure as an MStatus.
 */
#include "graph/Error.h"
#include "mel/Syntax.h"

#include <maya/MArgParser.h>

#include <algorithm>

namespace {

// A list entry that is an array is flattened, so an array of three strings becomes three arguments
// in the same order.
mel::ArgumentList toArguments(const MArgList& list)
{
    mel::ArgumentList arguments;
    for (unsigned i = 0; i < list.length(); ++i) {
        MStatus isSingle;
        const MString text = list.asString(i, &isSingle);
        if (!isSingle) {
            // asStringArray takes its index by reference, so it gets a copy and the loop's own
            // counter is left alone.
            unsigned index = i;
            for (const MString& element : list.asStringArray(index))
                arguments.push_back({element.asChar()});
        } else if (list.isDouble(i)) {
            arguments.push_back({list.asDouble(i)});
        } else {
            arguments.push_back({text.asChar()});
        }
    }
    return arguments;
}

template <class T>
MStatus read(const mel::Value& value, T& result)
{
    // An absent value is a failure and leaves the caller's result as it was.
    if (value.isNone())
        return MS::kFailure;
    return host::attempt([&] {
        if constexpr (std::is_same_v<T, MString>)
            result = value.toString().c_str();
        else if constexpr (std::is_same_v<T, int>)
            result = mel::integerArgument(value);
        else
            result = static_cast<T>(mel::numberArgument(value));
    });
}

// An index past the end gives an empty value, which read turns into kFailure.
mel::Value objectAt(const mel::Arguments& arguments, unsigned index)
{
    return index < arguments.objects().size() ? arguments.objects()[index] : mel::Value();
}

} // namespace

// The arguments start as an empty list, because the other methods use the pointer without testing
// it. If parsing throws, the assignment below does not happen and that empty list remains.
MArgParser::MArgParser(const MSyntax& syntax, const MArgList& arguments, MStatus* status)
    : m_syntax(syntax), m_arguments(std::make_shared<mel::Arguments>(*syntax.definition(), mel::ArgumentList()))
{
    const MStatus parsed = host::attempt(
        [&] { m_arguments = std::make_shared<mel::Arguments>(*m_syntax.definition(), toArguments(arguments)); });
    host::succeedIf(parsed, status, MS::kInvalidParameter);
}

/// Empty for an unknown flag.
std::string MArgParser::longName(const char* flag) const
{
    // The comparison adds 1 for a leading dash and 0 otherwise, so "-sl" and "sl" find the same
    // flag. Null is treated as unknown.
    const mel::Flag* found = flag ? m_syntax.definition()->find(flag + (flag[0] == '-')) : nullptr;
    return found ? found->longName : "";
}

bool MArgParser::isQuery(MStatus* status) const
{
    host::setStatus(status, MS::kSuccess);
    return m_arguments->isQuery();
}

bool MArgParser::isEdit(MStatus* status) const
{
    host::setStatus(status, MS::kSuccess);
    return m_arguments->isEdit();
}

// The status tells two kinds of false apart: an unknown flag gives kInvalidParameter, a known flag
// that was not used gives success.
bool MArgParser::isFlagSet(const char* flag, MStatus* status) const
{
    const std::string name = longName(flag);
    return host::succeedIf(!name.empty(), status, MS::kInvalidParameter) && m_arguments->has(name);
}

// Compares long names, so uses of the short and the long form count together.
unsigned MArgParser::numberOfFlagUses(const char* flag) const
{
    const std::string name = longName(flag);
    return std::ranges::count_if(m_arguments->uses(), [&](const auto& use) { return use.flag->longName == name; });
}

// The overloads differ in the type of result, from which read picks the conversion. A bool is read
// as a number, and anything but zero is true.
MStatus MArgParser::getFlagArgument(const char* flag, unsigned index, bool& result) const
{
    return read(m_arguments->value(longName(flag), index), result);
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned index, int& result) const
{
    return read(m_arguments->value(longName(flag), index), result);
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned index, double& result) const
{
    return read(m_arguments->value(longName(flag), index), result);
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned index, MString& result) const
{
    return read(m_arguments->value(longName(flag), index), result);
}

// The index counts the command's objects, not its flags or their values.
MStatus MArgParser::getCommandArgument(unsigned index, bool& result) const
{
    return read(objectAt(*m_arguments, index), result);
}

MStatus MArgParser::getCommandArgument(unsigned index, int& result) const
{
    return read(objectAt(*m_arguments, index), result);
}

MStatus MArgParser::getCommandArgument(unsigned index, double& result) const
{
    return read(objectAt(*m_arguments, index), result);
}

MStatus MArgParser::getCommandArgument(unsigned index, MString& result) const
{
    return read(objectAt(*m_arguments, index), result);
}
