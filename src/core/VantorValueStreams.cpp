// The text and binary forms of a value. Both are file formats, and what is read may be damaged or crafted.
#include "core/VantorValue.h"

#include "core/Mel.h"

#include <maya/MArgList.h>

#include <algorithm>
#include <bit>
#include <istream>
#include <ostream>
#include <string>

namespace {

// writeField() and readField() copy a field's memory as it stands, without swapping bytes, so a
// big-endian build has to stop here.
static_assert(std::endian::native == std::endian::little, "The binary form is little-endian");

// A text value ends at the first group that would begin this many arguments after its own first one.
constexpr unsigned argumentWindow = 16;
// Nested values are never written, only skipped; the limit keeps a crafted file from overflowing the stack.
constexpr int deepestNesting = 32;
// Stands where the reader expects the count of nested values. Its loop runs while i < nestedCount,
// so -1 reads none, just as 0 would.
constexpr std::int32_t noNestedValues = -1;

MStatus toStatus(bool succeeded)
{
    return succeeded ? MS::kSuccess : MS::kFailure;
}

// Moves index on and changes value only when the argument exists and converts; after a failure
// both are as before.
template <class Value>
bool takeArgument(const MArgList& args, unsigned& index, Value& value)
{
    Value read{};
    if (index >= args.length() || !args.get(index, read))
        return false;
    value = read;
    ++index;
    return true;
}

// MArgList has no get() for a float, so the number is taken as a double and narrowed. For a float,
// this overload is preferred to the template.
bool takeArgument(const MArgList& args, unsigned& index, float& value)
{
    double read = 0.0;
    if (!takeArgument(args, index, read))
        return false;
    value = static_cast<float>(read);
    return true;
}

template <class Value>
bool takeArguments(const MArgList& args, unsigned& index, std::array<Value, 3>& values)
{
    // Stops at the first failure, with the elements before it already overwritten and index
    // standing at the argument that failed.
    return std::ranges::all_of(values, [&](Value& value) { return takeArgument(args, index, value); });
}

template <class... Fields>
void writeRecord(std::ostream& out, const char* keyword, const Fields&... fields)
{
    // Each record begins a new line with its quoted keyword, and each field follows a tab. Keyword
    // i with 1, 2, 3 therefore gives four arguments.
    out << VantorValue::m_szWrapString << VantorValue::m_szDblQuoteString << keyword << VantorValue::m_szDblQuoteString;
    ((out << VantorValue::m_szSpaceString << fields), ...);
}

template <class Field>
bool writeField(std::ostream& out, const Field& field)
{
    return out.write(reinterpret_cast<const char*>(&field), sizeof field).good();
}

// A field that is cut short keeps its old content.
template <class Field>
bool readField(std::istream& in, Field& field)
{
    Field read{};
    if (!in.read(reinterpret_cast<char*>(&read), sizeof read))
        return false;
    field = read;
    return true;
}

// Reads one by one what writeField() put out as a single block, 12 bytes for three floats. A cut
// in the third leaves the first two overwritten.
template <class Field>
bool readFields(std::istream& in, std::array<Field, 3>& fields)
{
    return std::ranges::all_of(fields, [&](Field& field) { return readField(in, field); });
}

// Reads in pieces, so that a false length allocates no more than the stream really holds.
bool readText(std::istream& in, std::uint32_t length, MString& text)
{
    std::string bytes;
    while (bytes.size() < length) {
        char piece[4096];
        // The last piece takes only what remains: a length of 5000 is read as 4096 and then 904
        // bytes.
        const std::size_t size = std::min(sizeof piece, length - bytes.size());
        if (!in.read(piece, static_cast<std::streamsize>(size))) {
            text.clear();
            return false;
        }
        bytes.append(piece, size);
    }
    // The text ends at its first zero byte, normally the closing one that writeBinary() counts in
    // the length. A length of 0 leaves the text as it was.
    if (length > 0)
        text = bytes.c_str();
    return true;
}

} // namespace

MStatus VantorValue::writeAscii(std::ostream& out) const
{
    if (!isValid())
        return MS::kFailure;
    out << m_szNewLineString;
    // The type must come before the text. On reading, a type that replaces None goes through
    // setType(), which empties the text.
    writeRecord(out, m_szTypeKeyword, static_cast<int>(m_Type));
    writeRecord(out, m_szFloatKeyword, m_aFloats[0], m_aFloats[1], m_aFloats[2]);
    writeRecord(out, m_szIntKeyWord, m_aInts[0], m_aInts[1], m_aInts[2]);
    writeRecord(out, m_szBoolKeyword, m_bFlag ? 1 : 0);
    writeRecord(out, m_szStringKeyword, melQuote(m_sText).asChar());
    return MS::kSuccess;
}

MStatus VantorValue::readAscii(const MArgList& args, unsigned& index)
{
    return toStatus(readAsciiValue(args, index, 0));
}

bool VantorValue::readAsciiValue(const MArgList& args, unsigned& index, int depth)
{
    // Lets adoptStoredType() accept the first stored type, whatever the value held before.
    m_Type = ValueType::None;
    bool succeeded = depth <= deepestNesting;
    // The five records of writeAscii() make 2 + 4 + 4 + 2 + 2 = 14 arguments, so a value that
    // stands alone ends because the list runs out, before the window closes.
    for (const unsigned start = index; succeeded && index < args.length() && index - start < argumentWindow;)
        succeeded = readAsciiGroup(args, index, depth);
    return finishRead(succeeded);
}

bool VantorValue::readAsciiGroup(const MArgList& args, unsigned& index, int depth)
{
    MString keyword;
    if (!takeArgument(args, index, keyword))
        return false;
    if (keyword == m_szFloatKeyword)
        return takeArguments(args, index, m_aFloats);
    if (keyword == m_szIntKeyWord)
        return takeArguments(args, index, m_aInts);
    if (keyword == m_szBoolKeyword)
        return takeArgument(args, index, m_bFlag);
    if (keyword == m_szStringKeyword)
        return takeArgument(args, index, m_sText);

    int number = 0;
    if (keyword == m_szTypeKeyword && takeArgument(args, index, number)) {
        adoptStoredType(number);
        return true;
    }
    if (keyword == m_szValuesKeyword && takeArgument(args, index, number)) {
        // Nested values go into temporaries and are dropped; reading them only moves index past
        // them. A count beyond what the list holds ends with the list.
        for (int i = 0; i < number && index < args.length(); ++i) {
            if (!VantorValue().readAsciiValue(args, index, depth + 1))
                return false;
        }
        return true;
    }
    // Reached by an unknown keyword, and by a type or count keyword without a number; either fails
    // the whole read.
    return false;
}

MStatus VantorValue::writeBinary(std::ostream& out) const
{
    // Counts the closing zero: "abc" is stored with 4, an empty text with 1.
    const std::uint32_t textSize = m_sText.length() + 1;
    // The chain fixes the order of the fields, which readBinaryFields() and readBinaryValue() must
    // follow. With "abc" as text it writes 4 + 12 + 12 + 1 + 4 + 4 + 4 = 41 bytes. An invalid
    // value writes nothing, since isValid() is asked first.
    return toStatus(isValid() && writeField(out, m_Type) && writeField(out, m_aFloats) && writeField(out, m_aInts) &&
                    writeField(out, static_cast<std::uint8_t>(m_bFlag)) && writeField(out, textSize) &&
                    out.write(m_sText.asChar(), textSize).good() && writeField(out, noNestedValues));
}

MStatus VantorValue::readBinary(std::istream& in, unsigned /*length*/)
{
    return toStatus(readBinaryValue(in, 0));
}

bool VantorValue::readBinaryValue(std::istream& in, int depth)
{
    std::int32_t nestedCount = 0;
    // The depth is tested first, so a value nested 33 deep fails without reading a byte.
    bool succeeded = depth <= deepestNesting && readBinaryFields(in) && readField(in, nestedCount);
    // Ends at the first failed read, so a false count cannot run on past the end of the stream.
    for (int i = 0; succeeded && i < nestedCount; ++i)
        succeeded = VantorValue().readBinaryValue(in, depth + 1);
    return finishRead(succeeded);
}

bool VantorValue::readBinaryFields(std::istream& in)
{
    std::int32_t type = 0;
    if (!readField(in, type))
        return false;
    // The type is not reset beforehand, unlike in readAsciiValue(). After a contradiction the
    // remaining fields are still read, which keeps the stream in step.
    adoptStoredType(type);

    std::uint8_t flag = 0;
    if (!readFields(in, m_aFloats) || !readFields(in, m_aInts) || !readField(in, flag))
        return false;
    m_bFlag = flag != 0;

    std::uint32_t textSize = 0;
    return readField(in, textSize) && readText(in, textSize, m_sText);
}

// A stored type that contradicts the one the value already has leaves it with none.
void VantorValue::adoptStoredType(std::int32_t stored)
{
    const auto type = static_cast<ValueType>(stored);
    // For example, 5 followed by 2 in one text value leaves None.
    setType(m_Type == ValueType::None || m_Type == type ? type : ValueType::None);
}

// A type out of range, such as 78, becomes None but still counts as a successful read, because its
// fields were consumed in full.
bool VantorValue::finishRead(bool succeeded)
{
    if (!succeeded || !isValid())
        m_Type = ValueType::None;
    return succeeded;
}
