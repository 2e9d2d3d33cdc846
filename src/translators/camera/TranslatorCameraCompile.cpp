// Writes what was sampled into the pins of the camera's engine node. Without samples, the pins get their fallbacks.
#include "core/Numbers.h"
#include "translators/camera/CameraSettings.h"
#include "translators/camera/TranslatorCamera.h"

#include <vantor/ApiNode.h>

#include <algorithm>

using namespace Vantor;
using Kind = ExtAttribute::Kind;

namespace {

/// Sends the samples as another type, into which `convert` turns each.
template <class Convert>
bool sendConverted(ApiNode* node, PinId pin, NodeType valueType, const ApiTimeSampling& sampling,
                   std::span<const Vec3<float>> samples, const Vec3<float>& fallback, Convert convert)
{
    // Not a vector, whose bools are not contiguous.
    const auto values = std::make_unique<decltype(convert(fallback))[]>(samples.size());
    // The fallback goes through the same conversion as the samples, so both reach the pin as one
    // type.
    std::ranges::transform(samples, values.get(), convert);
    return VantorLoader::loadAnimatedValue(node, pin, valueType, sampling, {values.get(), samples.size()},
                                           convert(fallback));
}

bool toBool(const Vec3<float>& value)
{
    // Settings are held as floats whatever their kind, so a bool arrives here as 0 or 1 in the
    // first component.
    return value.x != 0;
}

Vec3<int> toInt(const Vec3<float>& value)
{
    // Only the first component carries the number, and the other two stay 0.
    return {saturatingInt(value.x)};
}

} // namespace

bool TranslatorCamera::compile()
{
    const auto send = [&](const Channel& channel) { return sendChannel(channel); };
    // Stops at the first pin that fails. What was written before it stays in the node, but
    // evaluate() is not reached.
    if (!sendFrame() || !std::ranges::all_of(m_aChannels, send) || (m_pKind->hasView() && !sendView()))
        return false;
    if (m_pKind->isOsl() && m_uiSamplesCnt > 0)
        sendOslParameters();
    // Comes after the last pin, so that the node is evaluated once with all of its new values.
    m_pVntNode->evaluate();
    return true;
}

bool TranslatorCamera::sendSamples(PinId pin, const Samples& samples, const Vec3<float>& fallback) const
{
    // For pins of floats, whether they use one, two or three components.
    return loadAnimatedValue(m_pVntNode, pin, Type::FloatValue, m_TimeSampling, samples, fallback);
}

bool TranslatorCamera::sendFrame() const
{
    if (!sendSamples(Pin::Position, m_aPosition))
        return false;
    // A baking camera gets a position but neither a target nor an up vector.
    if (!m_pKind->isBaking() && !(sendSamples(Pin::Target, m_aTarget) && sendSamples(Pin::Up, m_aUp)))
        return false;
    // The fallbacks keep the clipping range practically open, from 0.0001 to 1e10, when there are
    // no samples.
    return !m_pKind->hasClipping() ||
           (sendSamples(Pin::NearClip, m_aNearClip, {0.0001f}) && sendSamples(Pin::FarClip, m_aFarClip, {1e10f}));
}

bool TranslatorCamera::sendView() const
{
    if (!sendSamples(Pin::LensShift, m_aLensShift))
        return false;
    // The universal camera has a mode for this.
    if (m_iCamType == CameraKind::ThinLens && m_uiSamplesCnt > 0)
        m_pVntNode->setPinValue(Pin::Orthographic, m_ViewSetup.orthographic);
    // `m_aFov` holds a width or an angle, depending on the camera, and `m_ViewSetup` must be the
    // one it was sampled with for the value to reach the right pin.
    return m_ViewSetup.orthographic ? sendSamples(Pin::OrthographicWidth, m_aFov, {45})
                                    : sendSamples(Pin::Fov, m_aFov, {1});
}

bool TranslatorCamera::sendChannel(const Channel& channel) const
{
    const PinId pin = channel.setting.pin;
    const Kind kind = channel.setting.attribute.kind;
    const Samples& values = channel.values;
    // A setting that can't be keyed is set directly, without the time sampling. If nothing was
    // read for it, the pin is left alone and gets no fallback. A texture is the exception: its pin
    // is connected even when the node is null.
    if (!channel.setting.isSampled()) {
        if (kind == Kind::Typed)
            m_pVntNode->connectTo(pin, channel.texture);
        else if (!values.empty() && kind == Kind::Enum)
            m_pVntNode->setPinValue(pin, toInt(values[0]).x);
        else if (!values.empty())
            m_pVntNode->setPinValue(pin, values[0].x);
        return true;
    }

    const Vec3<float> fallback = channel.setting.fallbackValue();
    // The samples are floats for each kind, so the kind decides which type the pin receives. Bools
    // and integers need converting, while a color only needs another value type.
    switch (kind) {
    case Kind::Bool: return sendConverted(m_pVntNode, pin, Type::BoolValue, m_TimeSampling, values, fallback, toBool);
    case Kind::Int: return sendConverted(m_pVntNode, pin, Type::IntValue, m_TimeSampling, values, fallback, toInt);
    case Kind::Color: return loadAnimatedValue(m_pVntNode, pin, Type::RgbTexture, m_TimeSampling, values, fallback);
    default: return sendSamples(pin, values, fallback);
    }
}
