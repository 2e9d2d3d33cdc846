// What a plug-in has drawn since the draw began. Get it with service<>().
#pragma once

#include <control/Drawing.h>
#include <maya/MGLdefinitions.h>

#include <map>

namespace host {

class DrawLog {
public:
    template <class... Numbers>
    control::DrawCall& record(const char* name, Numbers... numbers)
    {
        return m_calls.emplace_back(control::DrawCall{name, {static_cast<double>(numbers)...}, {}});
    }

    control::DrawnShape& add(control::DrawnShape::Kind kind, std::vector<MPoint> points, control::DrawnShape style);
    /// Takes strips, fans, loops and quads apart.
    void addPrimitives(MGLenum mode, const std::vector<MPoint>& vertices, const control::DrawnShape& style);

    // GL's stacks, and the pair of glBegin and glEnd, by a name for messages.
    void push(const std::string& stack) { ++m_depths[stack]; }
    void pop(const std::string& stack);

    /// Ends the draw. A stack that is not back where it was is a violation.
    control::Drawing finish(bool ok);

    /// The styles that MUIDrawManager was given.
    control::DrawnShape pen;
    M3dView::DisplayStyle displayStyle = M3dView::kGouraudShaded;

private:
    std::vector<control::DrawCall> m_calls;
    std::vector<control::DrawnShape> m_shapes;
    std::map<std::string, int> m_depths;
};

} // namespace host
