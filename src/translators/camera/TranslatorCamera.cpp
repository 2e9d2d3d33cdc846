// The camera kind's start, and the engine node of a camera.
#include "translators/camera/TranslatorCamera.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "translators/camera/CameraSettings.h"

#include <maya/MItDag.h>
#include <vantor/ApiNode.h>

namespace {

// Falls back to 1, after a message, when the query fails or the unit is not in the list, so that
// callers can always divide by it.
float metresPerSceneUnit()
{
    constexpr std::pair<const char*, float> units[] = {{"cm", 0.01f},   {"mm", 0.001f},  {"m", 1.0f},
                                                       {"in", 0.0254f}, {"ft", 0.3048f}, {"yd", 0.9144f}};
    MString unit;
    if (!checked(runMel("currentUnit -q -linear", unit), "Vantor: Error getting current scene unit: "))
        return 1;
    for (const auto& [name, metres] : units) {
        if (unit == name)
            return metres;
    }
    reportError("Vantor: Unknown scene unit: " + inQuotes(unit));
    return 1;
}

} // namespace

KindDescription TranslatorCamera::describe()
{
    KindDescription kind{.nodeType = "camera", .functionSet = MFn::kCamera};
    const float unit = metresPerSceneUnit();
    for (const CameraSetting& setting : cameraSettings()) {
        // Changes the copy in the description and leaves the shared table in metres. In a scene in
        // centimetres, a default of 1 metre becomes 1 / 0.01 = 100.
        double& initial = kind.attributes.emplace_back(setting.attribute).range.initial[0];
        if (setting.isDistance)
            initial = static_cast<float>(initial) / unit;
    }
    return kind;
}

bool TranslatorCamera::initTranslator()
{
    // The attributes must exist before the cameras are visited, and a failure to add them skips
    // the visit. The null plug means that no particular attribute has changed.
    return TranslatorSpecificBase::initTranslator() &&
           forEachCamera([](const MObject& camera) { nodeGotDirty(camera, MPlug(), false, false); });
}

bool TranslatorCamera::forEachCamera(void (*visit)(const MObject& camera))
{
    MStatus status;
    // The first path that can't be read ends the loop through `status`, which is then reported.
    // Cameras visited before it have been handled.
    for (MItDag cameras(MItDag::kDepthFirst, MFn::kCamera, &status); status && !cameras.isDone(); cameras.next()) {
        MDagPath path;
        status = cameras.getPath(path);
        if (status)
            visit(path.node());
    }
    return checked(status, "Vantor: Error iterating camera objects: ");
}

const TranslatorCamera::KindTraits* TranslatorCamera::traitsOf(int kind)
{
    namespace Type = Vantor::Type;
    // Indexed by CameraKind, so the entries must stand in the order of that enum, and a new kind
    // needs its entry at the same position.
    static constexpr KindTraits traits[CameraKind::Count] = {
        {Type::ThinLensCamera, "thinlens"}, {Type::PanoramicCamera, "panoramic"},  {Type::BakingCamera, "baking"},
        {Type::OslCamera, "OSL"},           {Type::OslBakingCamera, "OSL baking"}, {Type::UniversalCamera, "universal"},
    };
    return kind >= 0 && kind < CameraKind::Count ? &traits[kind] : nullptr;
}

// Hiding a camera hides its icon, and it renders all the same.
TranslatorCamera::TranslatorCamera(const MObject& camera) : TranslatorSpecificBase(camera)
{
    m_bIsVisible = true;
    if (!m_Node.isNull())
        m_Plugs.bind(MFnDependencyNode(m_Node));
}

bool TranslatorCamera::setNode(const MObject& camera)
{
    // A failure here does not end the method: the plugs are still bound to the node, and the
    // result only counts in the return value at the end.
    const bool bound = setNodeOfKind(camera, "Vantor: Error accessing camera-specific plugs of node: ");
    m_bIsVisible = true;
    // Having no node is not an error, and there are no plugs to bind.
    if (m_Node.isNull())
        return true;

    MStatus status;
    const MFnDependencyNode node(m_Node, &status);
    return checked(status, "Vantor: Error accessing camera node: ") && m_Plugs.bind(node) && bound;
}

Vantor::ApiNode* TranslatorCamera::requestCameraNode(const MObject& camera, const KindTraits& kind, bool forceShader)
{
    const Vantor::ApiNode* previous = getVntNode(camera);
    // This has to be worked out before the request below, after which the camera may have another
    // node. A new node, or one of another type, has no shader yet, so an OSL camera's shader is
    // then loaded even if its plugs are unchanged.
    const bool isNew = !previous || previous->type() != kind.type;
    Vantor::ApiNode* node = requestVntNode(camera, kind.type, nullptr, nodeCallbacks());
    return node && (!kind.isOsl() || loadOslShader(*node, camera, isNew || forceShader)) ? node : nullptr;
}

bool TranslatorCamera::createVantorNode(bool& needsData)
{
    short kind = 0;
    // The value is checked before any member changes, so an unknown kind leaves the previous state
    // of the object as it was.
    if (!MPlug(m_Node, m_CamTypeAttr).getValue(kind) || !traitsOf(kind))
        return reportError("Vantor: Error reading camera type for camera " + inQuotes(m_NodeName));
    m_iCamType = kind;
    m_pKind = traitsOf(kind);
    m_pObjectLayerWrapper = nullptr;
    needsData = true;
    // Picks the settings by `m_iCamType`, which therefore has to be set first.
    selectChannels();

    // Without force, an OSL node that stays in use keeps its shader as long as the plugs hold what
    // it was last given.
    m_pVntNode = requestCameraNode(m_Node, *m_pKind, false);
    if (!m_pVntNode)
        return reportError(MString("Vantor: Error creating Vantor ") + m_pKind->word +
                           " camera: " + inQuotes(m_NodeName));
    return true;
}
