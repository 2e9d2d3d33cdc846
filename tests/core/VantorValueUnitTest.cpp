/*
 * Tests VantorValue through its typed getters and setters and through its text and binary forms.
 * The helpers turn words into an argument list and values into bytes, so that a case can be
 * written as a short string, damaged at a known place and read back. The cases also fix what a
 * failed or contradictory read leaves behind: a value without a type.
 */
#include "core/VantorValue.h"

#include <gmock/gmock.h>
#include <maya/MArgList.h>

#include <climits>
#include <cmath>
#include <sstream>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Type = VantorValue::ValueType;

// Numbers are added as strings too, so readAscii has to convert them itself.
MArgList argumentsOf(const std::string& words)
{
    MArgList arguments;
    std::istringstream in(words);
    for (std::string word; in >> word;)
        arguments.addArg(word.c_str());
    return arguments;
}

std::string repeated(const std::string& text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

std::string binaryOf(const VantorValue& value)
{
    std::ostringstream out;
    EXPECT_TRUE(value.writeBinary(out));
    return out.str();
}

// The count of nested values is the last four bytes of a value that has none, so overwriting the
// end is enough to announce some.
std::string withNestedCount(std::string bytes, std::int32_t count)
{
    return bytes.replace(bytes.size() - sizeof count, sizeof count, reinterpret_cast<const char*>(&count),
                         sizeof count);
}

bool readBinary(VantorValue& value, const std::string& bytes)
{
    // The length passed below is 0 although there are bytes to read, so these cases also show that
    // reading does not depend on it.
    std::istringstream in(bytes);
    return value.readBinary(in, 0);
}

TEST(VantorValue, GettersReadOnlyTheComponentsOfTheType)
{
    // Each row gives what the getters return for one type, all from the same text, and a field
    // left out means zero or empty. Type 3, for example, uses two floats of "-1.5 2 3": getFloat3
    // gives -1.5, 2, 0 and getInt truncates to -1.
    const struct {
        int type;
        bool flag;
        int integer;
        float first;
        std::array<float, 2> pair;
        std::array<float, 3> triple;
        const char* text = "";
    } cases[] = {
        {0},
        {1, true},
        {2, true, -1, -1.5, {-1.5, 0}, {-1.5, 0, 0}},
        {3, true, -1, -1.5, {-1.5, 2}, {-1.5, 2, 0}},
        {4, true, -1, -1.5, {-1.5, 2}, {-1.5, 2, 3}, "-1.5 2 3"},
        {5, true, 4, 4, {4, 0}, {4, 0, 0}},
        {6, true, 4, 4, {4, 5}, {4, 5, 0}},
        {7, true, 4, 4, {4, 5}, {4, 5, 6}},
        {.type = 8, .text = "word"},
        {.type = 14, .triple = {-1.5, 2, 3}},
        {.type = 15, .triple = {-1.5, 2, 3}},
        {.type = 17, .first = -1.5},
        {18, false, 0, -1.5, {-1.5, 2}, {-1.5, 2, 3}, "-1.5 2 3"},
        {77},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.type);
        VantorValue value;
        unsigned index = 0;
        ASSERT_TRUE(value.readAscii(
            argumentsOf("t " + std::to_string(expected.type) + " f -1.5 2 3 i 4 5 6 b 1 s word"), index));
        EXPECT_EQ(value.type(), static_cast<Type>(expected.type));
        EXPECT_EQ(value.getBool(), expected.flag);
        EXPECT_EQ(value.getInt(), expected.integer);
        EXPECT_EQ(value.getFloat(), expected.first);
        EXPECT_EQ(value.getFloat2(), expected.pair);
        EXPECT_EQ(value.getFloat3(), expected.triple);
        EXPECT_EQ(value.getString(), expected.text);
    }
}

TEST(VantorValue, SettersKeepWhatTheTypeDoesNotUse)
{
    VantorValue value;
    // A new value has no type yet, so setValue has nothing to convert the numbers to and refuses.
    EXPECT_FALSE(value.setValue(1.0f, 2.0f, 3.0f));
    value.setFloat3(1, 2, 3);
    value.setFloat(7);
    // The type is a single float here, so only the first number is stored: 1, 2, 3 became 7, 2, 3
    // and now becomes 8, 2, 3. Switching to a colour below brings the other two back into view.
    EXPECT_TRUE(value.setValue(8, 9, 9));
    EXPECT_FALSE(value.setValue(true));
    EXPECT_FALSE(value.setValue(MString("text")));
    value.setString("text");
    value.setType(Type::RgbTexture);
    EXPECT_THAT(value.getFloat3(), ElementsAre(8, 2, 3));
    value.setType(Type::String);
    // Unlike the numbers, the text does not outlast the change to another type and back.
    EXPECT_EQ(value.getString(), "");
}

TEST(VantorValue, FloatsThatNoIntHoldsSaturate)
{
    VantorValue value;
    value.setFloat(1e20f);
    EXPECT_EQ(value.getInt(), INT_MAX);
    value.setInt3(1, 1, 1);
    // The type holds three ints at this point, so each float is converted: the first is clamped to
    // INT_MIN, NAN becomes 0 and -2.9 is cut to -2.
    value.setValue(-1e20f, NAN, -2.9f);
    EXPECT_THAT(value.getFloat3(), ElementsAre(static_cast<float>(INT_MIN), 0, -2));
}

TEST(VantorValue, WritesTheTextFormWithItsTextEscaped)
{
    std::ostringstream out;
    EXPECT_TRUE(VantorValue::floatTexture(0.5f).writeAscii(out));
    EXPECT_EQ(out.str(), "\n\n\t\t\"t\"\t17\n\t\t\"f\"\t0.5\t0\t0\n\t\t\"i\"\t0\t0\t0\n\t\t\"b\"\t0\n\t\t\"s\"\t\"\"");

    VantorValue text;
    text.setString("\"; quit;\\\r\n\t");
    text.writeAscii(out);
    // The stream still holds the first value, so only its end is compared. Quote, backslash,
    // carriage return and newline are escaped, while the tab goes out as it is.
    EXPECT_THAT(out.str(), testing::EndsWith(R"("\"; quit;\\\r\n)"
                                             "\t\""));
}

TEST(VantorValue, ReadsOddAndDamagedText)
{
    // The row with "beyond" has six entries, t f i b s f, taking 2 + 4 + 4 + 2 + 2 + 4 = 18 words,
    // and the next word is left unread. The row with "other" has five, and there the unknown word
    // fails the read. A negative nested count means none, two types that disagree give no type,
    // and very deep nesting is refused.
    const struct {
        std::string arguments;
        bool succeeds;
        Type type;
        unsigned consumed = 0; // when it succeeds
    } cases[] = {
        {"", true, Type::None, 0},
        {"t 200", true, Type::None, 2},
        {"t -1", true, Type::None, 2},
        {"t 17 t 18", true, Type::None, 4},
        {"t 2 f 1 2 3 i 4 5 6 b 1 s x f 7 8 9 beyond", true, Type::Float, 18},
        {"t 2 v -5 b 1", true, Type::Float, 6},
        {"t 2 v 2000000000 t 5", true, Type::Float, 6},
        {"t 2 f 1 2 3 i 4 5 6 b 1 s x other", false, Type::None},
        {"t 2 f 1 x 3", false, Type::None},
        {"t 2 i 1 2", false, Type::None},
        {"t 2 v 1 other", false, Type::None},
        {"t 2" + repeated(" v 1", 100000), false, Type::None},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.substr(0, 60));
        // Starting from a typed value shows that a read resets the type even when it fails or
        // finds no words.
        VantorValue value = VantorValue::rgbTexture(1, 1, 1);
        unsigned index = 0;
        EXPECT_EQ(bool(value.readAscii(argumentsOf(expected.arguments), index)), expected.succeeds);
        EXPECT_EQ(value.type(), expected.type);
        if (expected.succeeds) {
            EXPECT_EQ(index, expected.consumed);
        }
    }
}

TEST(VantorValue, BinaryFormHasItsLayoutAndRoundTrips)
{
    VantorValue value;
    // Each setter changes the type but leaves the other numbers alone, so one value can fill every
    // field. The text is set last, which makes the type 8.
    value.setFloat3(1, -2, 0.5);
    value.setInt3(1, 2, -1);
    value.setBool(true);
    value.setString("ab");
    // In order: the type, three floats, three ints, one byte for the bool, the length of the text
    // with its closing zero (3 for "ab"), the text, and the nested count.
    const std::string bytes = "\x08\0\0\0"
                              "\0\0\x80\x3f\0\0\0\xc0\0\0\0\x3f"
                              "\1\0\0\0\2\0\0\0\xff\xff\xff\xff"
                              "\1"
                              "\3\0\0\0ab\0"
                              "\xff\xff\xff\xff"s;
    EXPECT_EQ(binaryOf(value), bytes);

    // The bytes after the value belong to the next reader, so reading must stop exactly at the
    // end, whatever length is passed.
    std::istringstream in(bytes + "next");
    VantorValue read;
    EXPECT_TRUE(read.readBinary(in, 1));
    EXPECT_EQ(binaryOf(read), bytes);
    EXPECT_EQ(in.get(), 'n');
}

TEST(VantorValue, ReadsOddAndDamagedBytes)
{
    const std::string color = binaryOf(VantorValue::rgbTexture(1, 2, 3));
    const std::string other = binaryOf(VantorValue::floatTexture(9));
    // Two complete nested values are read and dropped, and a negative count means none, so both
    // inputs come out as the plain colour.
    for (const std::string& bytes : {withNestedCount(color, 2) + other + other, withNestedCount(color, -7)}) {
        VantorValue value;
        EXPECT_TRUE(readBinary(value, bytes));
        EXPECT_EQ(binaryOf(value), color);
    }

    // The first text breaks off inside its second nested value. Offset 29 in the second is 4 + 12
    // + 12 + 1, where the length of the text starts. The third nests 100000 levels deep.
    std::vector<std::string> damaged = {
        withNestedCount(color, 2) + other + other.substr(0, 20),
        std::string(color).replace(29, 4, "\xff\xff\xff\xff"), // a text of 4 GB
        repeated(withNestedCount(color, 1), 100000) + color,
    };
    // Every proper prefix of a complete value has to be refused, including the empty one.
    for (std::size_t size = 0; size < color.size(); ++size)
        damaged.push_back(color.substr(0, size));
    for (const std::string& bytes : damaged) {
        VantorValue value;
        EXPECT_FALSE(readBinary(value, bytes)) << bytes.size();
        EXPECT_EQ(value.type(), Type::None);
    }

    // The bytes are sound, so the read succeeds, but their type disagrees with the one the value
    // already had, which leaves it without a type.
    VantorValue contradicted = VantorValue::floatTexture(1);
    EXPECT_TRUE(readBinary(contradicted, color));
    EXPECT_EQ(contradicted.type(), Type::None);
}

TEST(VantorValue, AnInvalidValueIsNotWritten)
{
    VantorValue value;
    value.setType(static_cast<Type>(78));
    std::ostringstream out;
    EXPECT_FALSE(value.writeAscii(out));
    EXPECT_FALSE(value.writeBinary(out));
    // The type has to be checked before the first byte goes out, or a partial value would remain
    // in the stream.
    EXPECT_EQ(out.str(), "");
}

} // namespace
