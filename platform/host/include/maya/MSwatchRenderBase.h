// Makes one swatch. Maya calls doIteration() until it answers true, and shows the image with its first row on top.
#pragma once

#include <maya/MImage.h>
#include <maya/MObject.h>

class MSwatchRenderBase {
public:
    MSwatchRenderBase(MObject swatchNode, MObject node, int resolution)
        : m_swatchNode(swatchNode), m_node(node), m_resolution(resolution)
    {
    }
    virtual ~MSwatchRenderBase() = default;

    virtual bool doIteration() = 0;

    /// The node that shows the swatch, and the one that is to be rendered for it.
    MObject swatchNode() const { return m_swatchNode; }
    MObject node() const { return m_node; }
    int resolution() const { return m_resolution; }
    MImage& image() { return m_image; }

private:
    MObject m_swatchNode, m_node;
    int m_resolution;
    MImage m_image;
};
