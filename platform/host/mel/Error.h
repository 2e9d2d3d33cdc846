// The exception with which a MEL command or script fails.
#pragma once

#include <stdexcept>
#include <string>

namespace mel {

struct Location {
    std::string file; // empty for text that came from no file
    int line = 0;     // 0 while unknown
};

/// A command throws Error("message"); the interpreter adds the place of the statement that called it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, Location location = {})
        : std::runtime_error(message), m_location(std::move(location))
    {
    }

    const Location& location() const { return m_location; }
    void setLocation(Location location) { m_location = std::move(location); }

    /// "file: x.mel line 3: message", without the parts that are unknown.
    std::string describe() const
    {
        std::string place = m_location.file.empty() ? "" : "file: " + m_location.file + " ";
        if (m_location.line > 0)
            place += "line " + std::to_string(m_location.line) + ": ";
        return place + what();
    }

private:
    Location m_location;
};

} // namespace mel
