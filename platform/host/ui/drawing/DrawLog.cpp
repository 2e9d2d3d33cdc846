#include "ui/drawing/DrawLog.h"

#include "graph/Host.h"

#include <algorithm>
#include <utility>

namespace host {

void DrawLog::pop(const std::string& stack)
{
    if (m_depths[stack] == 0)
        violation("A draw popped the empty stack of " + stack + ".");
    else
        --m_depths[stack];
}

std::vector<control::DrawCall> DrawLog::finish()
{
    for (const auto& [stack, depth] : std::exchange(m_depths, {})) {
        if (depth != 0)
            violation("A draw left something on the stack of " + stack + ".");
    }
    return std::exchange(m_calls, {});
}

std::vector<control::DrawCall> control::Drawing::callsOf(const std::string& name) const
{
    std::vector<DrawCall> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [&](const DrawCall& call) { return call.name == name; });
    return found;
}

} // namespace host
