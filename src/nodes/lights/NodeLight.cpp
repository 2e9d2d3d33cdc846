// The light as Maya sees it. NodeLightCompute.cpp builds its engine nodes.
#include "nodes/lights/NodeLight.h"

#include "nodes/base/FileNode.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"

#include <string_view>

bool NodeLight::hasEmitterMaterial() const
{
    return Plugs::isFed(plug(m_EmitterMaterial));
}

bool NodeLight::namesIesFile() const
{
    MString file = plug(m_File).asString();
    return std::string_view(file.toLowerCase().asChar()).ends_with(".ies");
}

bool NodeLight::isIes() const
{
    return !hasEmitterMaterial() && plug(m_Geometry).asShort() != Spot && namesIesFile();
}

// A profile describes the light of a point, which no plane can give.
int NodeLight::getType() const
{
    return isIes() ? int(Sphere) : plug(m_Geometry).asShort();
}

MPoint NodeLight::getSize() const
{
    const MPlug size = plug(m_Size);
    return {size.child(0).asFloat(), size.child(1).asFloat(), size.child(2).asFloat()};
}

bool NodeLight::reloadIesFile()
{
    return m_IesView.loadFile(FileNode::inWorkspace(plug(m_File).asString()).asChar());
}

// The settings can switch an option off for all lights. The least opacity and font size stand for the settings' own.
LightLook::IesDisplay NodeLight::iesDisplay() const
{
    const SettingsValues& defaults = NodeVantorSettings::m_Settings;
    const float ownOpacity = plug(m_IesOpacity).asFloat();
    const float opacity = ownOpacity > 0 ? ownOpacity : defaults.iesOpacity;
    const int ownFontSize = plug(m_IesFontSize).asInt();
    const int fontSize = ownFontSize == 6 ? defaults.iesFontSize : ownFontSize;
    return {.m_bShowDistribution = defaults.iesShowDistribution && plug(m_IesShowDistribution).asBool(),
            .m_bShowMaxCandela = defaults.iesShowMaxCandela && plug(m_IesShowMaxCandela).asBool(),
            .m_bDrawShaded = defaults.iesDrawShaded && plug(m_IesDrawShaded).asBool(),
            .m_fOpacity = opacity > 0 ? opacity : 10,
            .m_iFontSize = fontSize == 0 ? 10 : fontSize};
}

void NodeLight::draw(M3dView& view, const MDagPath& /*path*/, M3dView::DisplayStyle /*style*/,
                     M3dView::DisplayStatus status)
{
    const int shape = getType();
    if (shape == Plane) {
        drawPlane(view, status);
    } else if (shape == Cube) {
        drawCube(view, status);
    } else if (shape == Sphere && namesIesFile()) {
        if (NodeVantorSettings::m_SettingsObject.isNull())
            NodeVantorSettings::createVantorSettings();
        const LightLook::IesDisplay display = iesDisplay();
        drawSphere(view, status, &display);
    } else if (shape == Sphere) {
        drawSphere(view, status);
    }
}

MStringArray NodeLight::getFilesToArchive(bool shortName, bool unresolvedName, bool /*markCouldBeImageSequence*/) const
{
    return FileNode::filesToArchive(plug(m_File), shortName, unresolvedName);
}
