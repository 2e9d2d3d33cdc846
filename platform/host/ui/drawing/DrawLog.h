// What a plug-in has drawn since the draw began. Get it with service<>().
#pragma once

#include <control/Drawing.h>

#include <map>

namespace host {

class DrawLog {
public:
    template <class... Numbers>
    control::DrawCall& record(const char* name, Numbers... numbers)
    {
        return m_calls.emplace_back(control::DrawCall{name, {static_cast<double>(numbers)...}, {}});
    }

    // GL's stacks, and the pair of glBegin and glEnd, by a name for messages.
    void push(const std::string& stack) { ++m_depths[stack]; }
    void pop(const std::string& stack);

    /// Ends the draw. A stack that is not back where it was is a violation.
    std::vector<control::DrawCall> finish();

private:
    std::vector<control::DrawCall> m_calls;
    std::map<std::string, int> m_depths;
};

} // namespace host
