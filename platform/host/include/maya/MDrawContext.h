// The pass of a frame in which Viewport 2.0 draws an object.
#pragma once

#include <maya/MFrameContext.h>
#include <maya/MStringArray.h>

namespace MHWRender {

class MPassContext {
public:
    static const MString kColorPassSemantic, kDepthPassSemantic, kNormalDepthPassSemantic;

    const MStringArray& passSemantics() const { return m_semantics; }
    /// Whether the pass draws everything with one shader of its own.
    bool hasShaderOverride() const { return m_hasShaderOverride; }

    // For the host.
    MPassContext(const MStringArray& semantics, bool hasShaderOverride)
        : m_semantics(semantics), m_hasShaderOverride(hasShaderOverride)
    {
    }

private:
    MStringArray m_semantics;
    bool m_hasShaderOverride;
};

class MDrawContext : public MFrameContext {
public:
    const MPassContext& getPassContext() const { return m_pass; }
    /// Whether many objects go into one draw call.
    bool isMultiDraw() const { return m_isMultiDraw; }

    // For the host.
    MDrawContext(const MPassContext& pass, bool isMultiDraw)
        : MFrameContext(kGouraudShaded | kTextured), m_pass(pass), m_isMultiDraw(isMultiDraw)
    {
    }

private:
    MPassContext m_pass;
    bool m_isMultiDraw;
};

} // namespace MHWRender
