// Reads a camera's settings, view and frame at each time sample.
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "render/FrameName.h"
#include "render/RenderManager.h"
#include "translators/base/SampleReading.h"
#include "translators/camera/CameraSettings.h"
#include "translators/camera/TranslatorCamera.h"

#include <maya/MFnMatrixData.h>
#include <maya/MMatrix.h>
#include <maya/MVector.h>

using Kind = ExtAttribute::Kind;
using Vec3 = Vantor::Vec3<float>;

namespace {

// Reads one setting as up to three floats. Bools, integers and enums also pass through here as a
// float, and compile() turns them back into their own type.
Vec3 readSetting(const CameraSetting& setting, const MPlug& plug, float sceneScale, const MDGContext& context)
{
    const Vec3 fallback = setting.fallbackValue();
    const auto child = [&](unsigned index, float otherwise) {
        return Plugs::valueOr(plug.child(index), otherwise, context);
    };
    if (setting.attribute.kind == Kind::Color)
        return {child(0, 0), child(1, 0), child(2, 0)};
    // Each component has its own fallback, so one unreadable child does not discard the other.
    if (setting.attribute.kind == Kind::Float2)
        return {child(0, fallback.x), child(1, fallback.y)};

    float value = 0;
    // The fallback is returned without scaling, because it is already in metres.
    if (!plug.getValue(value, context))
        return fallback;
    // A distance of 250 at a scene scale of 0.01 becomes 2.5 metres.
    return {setting.isDistance ? value * sceneScale : value};
}

MStatus readMatrix(const MPlug& plug, const MDGContext& context, MMatrix& matrix)
{
    const PlugValue value(plug, context);
    MStatus status = value.status();
    MFnMatrixData data;
    // Each step runs only if the one before it succeeded, and the status returned is that of the
    // first failure. Without matrix data, `matrix` is not touched.
    if (status && (status = data.setObject(value.data())))
        matrix = data.matrix(&status);
    return status;
}

Vec3 toFloats(const MVector& vector)
{
    return {static_cast<float>(vector.x), static_cast<float>(vector.y), static_cast<float>(vector.z)};
}

Vec3 directionOf(const MVector& axis, const MMatrix& matrix)
{
    // Multiplying a vector, unlike a point, leaves out the matrix's translation.
    MVector direction = axis * matrix;
    // Removes the scale of the camera's transform: at a scale of 3 the axis comes out 3 long and
    // is brought back to 1. A vector shorter than 1e-10 is left as it is, since dividing by its
    // length would give meaningless numbers.
    if (const double squaredLength = direction * direction; squaredLength > 1e-20)
        direction /= std::sqrt(squaredLength);
    return toFloats(direction);
}

MString sampleName(const MString& camera, double frame)
{
    return inQuotes(camera) + " (frame: " + frameName(frame) + "): ";
}

} // namespace

void TranslatorCamera::selectChannels()
{
    m_aChannels.clear();
    for (const CameraSetting& setting : cameraSettings()) {
        // A channel keeps a reference to its setting, so the table must outlive it. The plug is
        // looked up once here and then read at each sample.
        if (setting.isUsedBy(m_iCamType))
            m_aChannels.push_back({setting, MPlug(m_Node, setting.object())});
    }
}

bool TranslatorCamera::preSamplingProcessing()
{
    if (m_uiSamplesCnt == 0)
        return false;

    // Resets the whole setup, so a kind without a view counts as perspective even if this object
    // was orthographic before.
    m_ViewSetup = {.sceneScale = static_cast<float>(NodeVantorSettings::m_Settings.scaleFactor)};
    if (m_pKind->hasView()) {
        RenderManager::Size size = RenderManager::getActualRenderSize();
        // Before anything has been rendered there may be no actual size, and then the render
        // settings decide the image's aspect.
        if (size.width <= 0 || size.height <= 0)
            size = RenderManager::getRenderSizeFromSettings();
        m_ViewSetup.renderWidth = size.width;
        m_ViewSetup.renderHeight = size.height;
        m_ViewSetup.orthographic = Plugs::valueOr(m_Plugs.m_OrthographicPlug, false);
    }

    // processOneSample() writes by index, so the arrays need their full length before the first
    // sample. `m_ViewSetup` must also be complete by now, because readUnsampled() uses its scale
    // and its orthographic flag.
    for (Samples* samples : computedSamples())
        samples->resize(m_uiSamplesCnt);
    for (Channel& channel : m_aChannels) {
        if (channel.setting.isSampled())
            channel.values.resize(m_uiSamplesCnt);
        else if (!readUnsampled(channel))
            return false;
    }
    return true;
}

bool TranslatorCamera::readUnsampled(Channel& channel) const
{
    const bool isMode = channel.plug == m_UnivModeAttr;
    if (channel.setting.attribute.kind == Kind::Typed) {
        channel.texture = Plugs::connectedEngineNode(channel.plug);
    } else if (isMode && m_ViewSetup.orthographic) {
        // An orthographic Maya camera decides the universal camera's mode, whatever the attribute
        // says.
        channel.values = {{Vantor::CameraMode::Orthographic}};
    } else if (short mode = 0; isMode && !channel.plug.getValue(mode)) {
        // readSetting() would quietly return the fallback for an unreadable plug. The mode is
        // therefore tried first, so that a failure is reported and stops the translation.
        return reportError("Vantor: Error reading camera mode for universal camera " + inQuotes(m_NodeName));
    } else {
        channel.values = {readSetting(channel.setting, channel.plug, m_ViewSetup.sceneScale, MDGContext::fsNormal)};
    }
    return true;
}

bool TranslatorCamera::processOneSample(double frame, std::size_t index)
{
    const MDGContext context = timeWarpContextAt(frame);
    const float scale = m_ViewSetup.sceneScale;
    // A thin-lens camera that is orthographic gets an aperture of 0 at every sample, and so has no
    // depth of field.
    const bool isPinhole = m_ViewSetup.orthographic && m_iCamType == CameraKind::ThinLens;
    for (Channel& channel : m_aChannels) {
        if (!channel.setting.isSampled())
            continue;
        const bool isClosed = isPinhole && channel.plug == m_ApertureAttr;
        channel.values[index] = isClosed ? Vec3{} : readSetting(channel.setting, channel.plug, scale, context);
    }

    if (m_pKind->hasClipping()) {
        // The clipping planes are in scene units: a near plane of 10 at a scale of 0.01 is sent as
        // 0.1.
        m_aNearClip[index] = {m_Plugs.m_NearClipPlanePlug.asFloat(context) * scale};
        m_aFarClip[index] = {m_Plugs.m_FarClipPlanePlug.asFloat(context) * scale};
    }
    // An invalid view ends the sampling, whereas sampleFrame() only reports a matrix that can't be
    // read.
    if (m_pKind->hasView() && !sampleView(context, frame, index))
        return false;
    sampleFrame(context, frame, index);
    return true;
}

bool TranslatorCamera::sampleView(const MDGContext& context, double frame, std::size_t index)
{
    const std::optional<CameraView> view = readCameraView(m_Plugs, m_ViewSetup, context);
    // The film fit is the one reason for an empty view, so the message can name it.
    if (!view)
        return reportError("Vantor: Wrong value of \"filmFit\" plug of camera: " + sampleName(m_NodeName, frame),
                           MStatus());
    m_aFov[index] = {view->fov};
    m_aLensShift[index] = {view->lensShift.x, view->lensShift.y};
    return true;
}

void TranslatorCamera::sampleFrame(const MDGContext& context, double frame, std::size_t index)
{
    if (m_Plugs.m_WorldMatrixPlug.isNull())
        return;
    MMatrix matrix;
    if (const MStatus status = readMatrix(m_Plugs.m_WorldMatrixPlug, context, matrix); !status) {
        reportError("Vantor: Error getting transformation matrix of camera: " + sampleName(m_NodeName, frame), status);
        return;
    }
    // Has to come before the position and the axes are taken from the matrix, so that all three
    // are corrected alike.
    correctUpAxis(matrix);

    const double scale = NodeVantorSettings::m_Settings.scaleFactor;
    // The last row of a Maya matrix is the translation. Only this is scaled, since the directions
    // below have length 1.
    const Vec3 position = toFloats(MVector(matrix[3]) * scale);
    const Vec3 forward = directionOf(MVector::zNegAxis, matrix);
    m_aPosition[index] = position;
    // A Maya camera looks along its negative z axis, and the target lies one unit ahead of it:
    // from (0, 1, 5), looking along (0, 0, -1), it is (0, 1, 4).
    m_aTarget[index] = {position.x + forward.x, position.y + forward.y, position.z + forward.z};
    m_aUp[index] = directionOf(MVector::yAxis, matrix);
}

std::array<TranslatorCamera::Samples*, 7> TranslatorCamera::computedSamples()
{
    // The single list of what is resized before sampling and cleared afterwards. A new array of
    // samples has to be added here, or processOneSample() would write past its end.
    return {&m_aPosition, &m_aTarget, &m_aUp, &m_aNearClip, &m_aFarClip, &m_aFov, &m_aLensShift};
}

void TranslatorCamera::clearCollectedData()
{
    // Also drops the plugs and texture pointers that the channels hold. createVantorNode() selects
    // the channels again.
    m_aChannels.clear();
    for (Samples* samples : computedSamples())
        samples->clear();
}
