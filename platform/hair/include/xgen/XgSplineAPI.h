// Reads the splines of a description from the bytes that its "outRenderData" writes.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <memory>

using SgVec2f = std::array<float, 2>;
using SgVec3f = std::array<float, 3>;

namespace XGenSplineAPI {

struct Splines;

/// Walks the splines batch by batch, for as long as their function set lives and loads no others.
class XgItSpline {
public:
    bool isDone() const { return primitiveCount() == 0; }
    void next() { m_first += primitiveCount(); }

    unsigned primitiveCount() const;
    unsigned primitiveInfoStride() const;
    /// For each spline of the batch: the index of its first control vertex in the arrays below, then their number.
    const unsigned* primitiveInfos() const;

    // One for each control vertex. There is only the motion sample 0.
    const SgVec3f* positions(int sample) const;
    const float* width(int sample) const;
    /// The second component runs from 0 at the root to 1 at the tip.
    const SgVec2f* texcoords(int sample) const;
    const SgVec2f* patchUVs(int sample) const;

private:
    friend class XgFnSpline;
    explicit XgItSpline(const Splines& splines) : m_splines(&splines) {}

    const Splines* m_splines;
    std::size_t m_first = 0;
};

class XgFnSpline {
public:
    XgFnSpline();
    ~XgFnSpline();

    /// Reads `size` bytes from where the stream stands. A failure leaves no splines.
    bool load(std::istream& stream, std::size_t size, float frameTime);
    /// Moves the splines from their rest pose to where they are in the loaded frame. Once for each load.
    void executeScript();
    XgItSpline iterator() const { return XgItSpline(*m_splines); }

private:
    std::unique_ptr<Splines> m_splines;
    float m_frameTime = 0;
};

} // namespace XGenSplineAPI
