/*
 * Reads the input as bytes and as words, and puts each resulting value through its getters, its
 * text form and a binary round trip. The input counts as taken if either reader accepts it.
 */
#include "Targets.h"

#include "core/VantorValue.h"

#include <maya/MArgList.h>

#include <sstream>

namespace fuzz {
namespace {

std::string binaryForm(const VantorValue& value)
{
    std::ostringstream out;
    value.writeBinary(out);
    return out.str();
}

bool readBinary(const std::string& bytes, VantorValue& value)
{
    std::istringstream in(bytes);
    return value.readBinary(in, static_cast<unsigned>(bytes.size()));
}

/// Each word is an argument. Numbers come as numbers, as they do from a scene file.
bool readText(const std::string& text, VantorValue& value)
{
    MArgList arguments;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        // The conversion stops at the closing zero only when the whole word is a number: "12" is
        // added as a double, "12x" as a string.
        if (*end == '\0')
            arguments.addArg(number);
        else
            arguments.addArg(word.c_str());
    }
    unsigned index = 0;
    return value.readAscii(arguments, index);
}

void use(const VantorValue& value)
{
    value.getBool();
    value.getInt();
    value.getFloat();
    value.getFloat2();
    value.getFloat3();
    value.getString();
    std::ostringstream text;
    require(value.writeAscii(text), "what was read can be written");
    VantorValue copy;
    // Comparing bytes instead of numbers also works for NAN, which does not equal itself.
    require(readBinary(binaryForm(value), copy) && binaryForm(copy) == binaryForm(value), "a value survives saving");
}

} // namespace

bool tryValue(std::string_view input)
{
    bool taken = false;
    for (const auto read : {readBinary, readText}) {
        VantorValue value;
        if (read(std::string(input), value))
            taken = true;
        else
            require(value.type() == VantorValue::ValueType::None, "a failed read leaves no type");
        // A value whose read failed is used as well, since it must still be fit to query, write
        // and copy.
        use(value);
    }
    return taken;
}

} // namespace fuzz
