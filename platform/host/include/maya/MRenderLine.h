// One line of Paint Effects geometry.
#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MVectorArray.h>

namespace host {
struct RenderLines;
}

/// Valid until its array is deleted. Each list has an element for each point, or none if it was not asked for.
class MRenderLine {
public:
    MVectorArray getLine() const;
    MDoubleArray getWidth() const;
    MVectorArray getColor() const;

private:
    friend class MRenderLineArray;
    const host::RenderLines* m_lines = nullptr;
    unsigned m_first = 0, m_count = 0;
};
