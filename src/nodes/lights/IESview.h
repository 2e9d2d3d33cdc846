// Shows one light's IES file in the viewports: its photometric solid, an arrow down its axis, and a label.
#pragma once

#include "nodes/lights/PhotometricSolid.h"

#include <maya/MColor.h>

#include <map>

class MGLFunctionTable;
namespace MHWRender {
class MUIDrawManager;
}

namespace IESvis {

struct DrawStyle {
    MColor solidColor;
    /// Of the arrow and the label.
    MColor markerColor;
    unsigned fontSize = 10;
    /// The solid reaches down to length + radius, and the arrow keeps out of the light's own radius.
    float length = 0, radius = 0;
    bool wireframe = true;
    /// Of the shaded solid.
    float opacity = 1;
    bool showMaxCandela = false;
};

class IESview {
public:
    /// Whether the view now shows a file. Every draw calls this, so a path is read, and its fault reported, only once
    /// while the plug-in is loaded.
    bool loadFile(const std::string& path);

    void draw(MHWRender::MUIDrawManager& manager, const DrawStyle& style) const;
    /// The legacy viewport has no label.
    void draw(MGLFunctionTable* gl, const DrawStyle& style) const;

private:
    static inline std::map<std::string, GraphicData> m_FileMap;
    static inline const GraphicData m_NoFile{.m_szText = "No IES file"};

    std::string m_szFileName;
    const GraphicData* m_pGraphicData = &m_NoFile;
};

} // namespace IESvis
