// The plugs of Maya's own camera attributes that translation reads, found once so that sampling looks up no names.
#pragma once

#include <maya/MPlug.h>

class MFnDependencyNode;

struct CameraPlugs {
    /// Reports each plug that is missing, and leaves it null.
    bool bind(const MFnDependencyNode& camera);

    MPlug m_WorldMatrixPlug;
    MPlug m_NearClipPlanePlug, m_FarClipPlanePlug;
    MPlug m_HorizontalFilmOffsetPlug, m_VerticalFilmOffsetPlug;
    MPlug m_CameraScalePlug, m_FilmFitPlug;
    MPlug m_HorizontalFilmAperturePlug, m_VerticalFilmAperturePlug;
    MPlug m_FocalLengthPlug;
    MPlug m_OrthographicPlug, m_OrthographicWidthPlug;
    MPlug m_PreScalePlug, m_PostScalePlug;
    MPlug m_PanZoomEnabledPlug, m_RenderPanZoomPlug, m_HorizontalPanPlug, m_VerticalPanPlug, m_ZoomPlug;
};
