// The geometry that Viewport 2.0 hands to a shader.
#pragma once

#include <maya/MString.h>

namespace MHWRender {

class MGeometry {
public:
    enum Semantic { kInvalidSemantic, kPosition, kNormal, kTexture };
    enum DataType { kInvalidType, kFloat };
};

class MVertexBufferDescriptor {
public:
    /// An empty name means the default set.
    MVertexBufferDescriptor(const MString& name, MGeometry::Semantic semantic, MGeometry::DataType, int dimension)
        : m_name(name), m_semantic(semantic), m_dimension(dimension)
    {
    }

    MString name() const { return m_name; }
    MGeometry::Semantic semantic() const { return m_semantic; }
    int dimension() const { return m_dimension; }

private:
    MString m_name;
    MGeometry::Semantic m_semantic;
    int m_dimension;
};

class MRenderItemList {};

} // namespace MHWRender
