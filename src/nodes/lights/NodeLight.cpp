// The light as Maya sees it. NodeLightCompute.cpp builds its engine nodes.
#include "nodes/lights/NodeLight.h"

#include "nodes/base/FileNode.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"

#include <string_view>

namespace {

/// The legacy viewport goes by the settings node's attributes, even while this machine's preferences are in force.
LightLook::IesDisplay settingsNodeDefaults()
{
    using Settings = NodeVantorSettings;
    // The plugs below need the settings node, so it is made on demand. If that fails, the
    // display's built-in defaults serve.
    if (Settings::m_SettingsObject.isNull() && !Settings::createVantorSettings())
        return {};
    const auto plug = [](const MObject& attribute) { return MPlug(Settings::m_SettingsObject, attribute); };
    return {plug(Settings::m_IesDefaultShowDistribution).asBool(), plug(Settings::m_IesDefaultShowMaxCandela).asBool(),
            plug(Settings::m_IesDefaultDrawShaded).asBool(), plug(Settings::m_IesDefaultOpacity).asFloat(),
            plug(Settings::m_IesDefaultFontSize).asInt()};
}

} // namespace

// Decides between the user's material and a built one, both for isIes() and for sendInputs().
bool NodeLight::hasEmitterMaterial() const
{
    return Plugs::isFed(plug(m_EmitterMaterial));
}

// Goes by the name alone and opens nothing. Case doesn't matter, so "LAMP.IES" counts.
bool NodeLight::namesIesFile() const
{
    // toLowerCase() changes the string in place, so this must be a copy of our own. It also has to
    // outlive the view taken of it below.
    MString file = plug(m_File).asString();
    return std::string_view(file.toLowerCase().asChar()).ends_with(".ies");
}

bool NodeLight::isIes() const
{
    // A connected emitter material overrides the file, and a spot keeps its shape whatever file it
    // names.
    return !hasEmitterMaterial() && plug(m_Geometry).asShort() != Spot && namesIesFile();
}

// A profile describes the light of a point, which no plane can give.
int NodeLight::getType() const
{
    // A plane (1) that names "lamp.ies" and has no emitter material reports Sphere (0), while a
    // spot with the same file stays 2.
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

LightLook::IesDisplay NodeLight::iesDisplay() const
{
    // These are the settings in force, whereas draw() takes its defaults from the settings node.
    const SettingsValues& settings = NodeVantorSettings::m_Settings;
    return mergedWith({settings.iesShowDistribution, settings.iesShowMaxCandela, settings.iesDrawShaded,
                       settings.iesOpacity, settings.iesFontSize});
}

// The settings can switch an option off for all lights. The least opacity and font size stand for the settings' own.
LightLook::IesDisplay NodeLight::mergedWith(const LightLook::IesDisplay& defaults) const
{
    // An own opacity of 0 takes the default, and if that isn't above 0 either, the result is 10.
    const float ownOpacity = plug(m_IesOpacity).asFloat();
    const float opacity = ownOpacity > 0 ? ownOpacity : defaults.m_fOpacity;
    const int ownFontSize = plug(m_IesFontSize).asInt();
    // An own size of 6 with a default of 14 gives 14, while an own 12 stays 12. A 0 from either
    // source ends up as 10.
    const int fontSize = ownFontSize == 6 ? defaults.m_iFontSize : ownFontSize;
    return {.m_bShowDistribution = defaults.m_bShowDistribution && plug(m_IesShowDistribution).asBool(),
            .m_bShowMaxCandela = defaults.m_bShowMaxCandela && plug(m_IesShowMaxCandela).asBool(),
            .m_bDrawShaded = defaults.m_bDrawShaded && plug(m_IesDrawShaded).asBool(),
            .m_fOpacity = opacity > 0 ? opacity : 10,
            .m_iFontSize = fontSize == 0 ? 10 : fontSize};
}

void NodeLight::draw(M3dView& view, const MDagPath& /*path*/, M3dView::DisplayStyle /*style*/,
                     M3dView::DisplayStatus status)
{
    // Asking getType() and not the attribute sends a plane with an IES profile to the sphere
    // branch below.
    const int shape = getType();
    if (shape == Plane) {
        drawPlane(view, status);
    } else if (shape == Cube) {
        drawCube(view, status);
    } else if (shape == Sphere && namesIesFile()) {
        const LightLook::IesDisplay display = mergedWith(settingsNodeDefaults());
        drawSphere(view, status, &display);
    } else if (shape == Sphere) {
        drawSphere(view, status);
    }
}

MStringArray NodeLight::getFilesToArchive(bool shortName, bool unresolvedName, bool /*markCouldBeImageSequence*/) const
{
    return FileNode::filesToArchive(plug(m_File), shortName, unresolvedName);
}
