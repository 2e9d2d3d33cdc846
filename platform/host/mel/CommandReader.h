// Reads a Maya ASCII file statement by statement, as commands with literal arguments. It evaluates nothing: the only
// expressions it accepts are strings joined with + in parentheses, and lists of literals in braces.
#pragma once

#include "mel/Syntax.h"

#include <optional>
#include <string>
#include <string_view>

namespace mel {

struct PlainCommand {
    std::string name;
    ArgumentList arguments;
    int line = 0;
};

class CommandReader {
public:
    /// The text must outlive the reader.
    CommandReader(std::string_view text, std::string fileName);

    /// Nothing at the end of the text. Throws Error, with file and line, for anything but a plain command that ends
    /// in a semicolon.
    std::optional<PlainCommand> next();

private:
    std::string_view m_text;
    std::string m_fileName;
    std::size_t m_position = 0;
    int m_line = 1;
};

} // namespace mel
