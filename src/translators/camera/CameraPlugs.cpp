/*
 * Finds a camera node's plugs by attribute name and stores them in the members of CameraPlugs. A
 * table pairs members with names, and bind() walks it, so one lookup with one error path serves
 * them all. The world matrix is fetched apart from the table because it is an array attribute.
 */
#include "translators/camera/CameraPlugs.h"

#include "core/Report.h"

#include <maya/MFnDependencyNode.h>

#include <utility>

namespace {

// A plug added to the struct needs a row here too, or bind() never sets it.
constexpr std::pair<MPlug CameraPlugs::*, const char*> kPlugNames[] = {
    {&CameraPlugs::m_NearClipPlanePlug, "nearClipPlane"},
    {&CameraPlugs::m_FarClipPlanePlug, "farClipPlane"},
    {&CameraPlugs::m_HorizontalFilmOffsetPlug, "horizontalFilmOffset"},
    {&CameraPlugs::m_VerticalFilmOffsetPlug, "verticalFilmOffset"},
    {&CameraPlugs::m_CameraScalePlug, "cameraScale"},
    {&CameraPlugs::m_FilmFitPlug, "filmFit"},
    {&CameraPlugs::m_HorizontalFilmAperturePlug, "horizontalFilmAperture"},
    {&CameraPlugs::m_VerticalFilmAperturePlug, "verticalFilmAperture"},
    {&CameraPlugs::m_FocalLengthPlug, "focalLength"},
    {&CameraPlugs::m_OrthographicPlug, "orthographic"},
    {&CameraPlugs::m_OrthographicWidthPlug, "orthographicWidth"},
    {&CameraPlugs::m_PreScalePlug, "preScale"},
    {&CameraPlugs::m_PostScalePlug, "postScale"},
    {&CameraPlugs::m_PanZoomEnabledPlug, "panZoomEnabled"},
    {&CameraPlugs::m_RenderPanZoomPlug, "renderPanZoom"},
    {&CameraPlugs::m_HorizontalPanPlug, "horizontalPan"},
    {&CameraPlugs::m_VerticalPanPlug, "verticalPan"},
    {&CameraPlugs::m_ZoomPlug, "zoom"},
};

} // namespace

bool CameraPlugs::bind(const MFnDependencyNode& camera)
{
    bool complete = true;
    const auto find = [&](const char* name, const char* nameInMessage) {
        MStatus status;
        const MPlug plug = camera.findPlug(name, &status);
        if (status)
            return plug;
        // The search goes on after a failure, so one call reports every missing plug, and a later
        // success doesn't reset the result.
        complete = reportError("Vantor: Error accessing " + inQuotes(nameInMessage) + " plug of node " +
                                   inQuotes(camera.name()) + ": ",
                               status);
        return MPlug();
    };

    const MPlug matrices = find("worldMatrix", "matrix");
    // Element 0 belongs to the camera's first instance. A null plug is kept as it is, not asked
    // for an element.
    m_WorldMatrixPlug = matrices.isNull() ? matrices : matrices.elementByLogicalIndex(0);
    for (const auto& [member, name] : kPlugNames)
        this->*member = find(name, name);
    return complete;
}
