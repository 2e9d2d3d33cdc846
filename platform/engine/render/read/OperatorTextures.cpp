/*
 * Builds textures that combine, adjust or remap other textures. Each reader takes its settings and
 * input textures out of the node once and captures them by value in a closure, which then does the
 * work at each shading point without going back to the node view. readOperatorTexture picks the
 * reader by node type and returns nullopt for a type that is not handled here.
 */
#include "render/read/Textures.h"
#include "render/read/Transforms.h"

namespace engine::render {
namespace {

// Both inputs are evaluated at every point, whatever `combine` does with them. The point is passed
// on so that `combine` can evaluate further textures there.
template <class Combine>
Texture readPair(const NodeView& in, Combine combine)
{
    return [combine, a = in.texture(Pin::Texture1), b = in.texture(Pin::Texture2)](Point point) {
        return combine(a(point), b(point), point);
    };
}

/// An amount of 0 gives the first texture.
Texture readMix(const NodeView& in, float (*ease)(float))
{
    // The amount is limited to 0 to 1 before easing, so the ease functions need to handle only
    // that range.
    return readPair(in, [ease, amount = in.texture(Pin::Amount)](const Color& a, const Color& b, Point point) {
        return mix(a, b, ease(saturate(amount.value(point))));
    });
}

Texture readCompare(const NodeView& in)
{
    return readPair(in, [less = in.texture(Pin::Texture3),
                         otherwise = in.texture(Pin::Texture4)](const Color& a, const Color& b, Point point) {
        // Equal luminance takes the fourth texture, as the comparison is strict. Only the chosen
        // texture is evaluated.
        return (luminance(a) < luminance(b) ? less : otherwise)(point);
    });
}

Texture readClamp(const NodeView& in)
{
    return [input = in.texture(Pin::Input), min = in.texture(Pin::Min), max = in.texture(Pin::Max)](Point point) {
        // The upper limit is applied last and wins when the two cross: 0.5 with a low of 0.8 and a
        // high of 0.2 gives 0.2. std::clamp would be undefined there.
        return perChannel(input(point), [low = min.value(point), high = max.value(point)](float x) {
            return std::min(std::max(x, low), high);
        });
    };
}

Texture readColorCorrection(const NodeView& in)
{
    // Hue is the angle about the grey axis.
    const Matrix hue = Matrix().setAxisAngle(white, pi * in.number(Pin::Hue));
    return [hue, input = in.texture(Pin::Texture), brightness = in.texture(Pin::Brightness),
            invert = in.flag(Pin::Invert), gamma = in.number(Pin::Gamma), saturation = in.number(Pin::Saturation),
            contrast = in.number(Pin::Contrast)](Point point) {
        // The order matters: inversion, brightness and hue come first, then saturation, gamma and
        // contrast. A hue of 1 is half a turn.
        Color color = transformDirection((invert ? white - input(point) : input(point)) * brightness(point), hue);
        // A saturation of 0 leaves a grey of the same luminance, and 1 leaves the colour
        // unchanged.
        color = mix(Color(luminance(color)), color, saturation);
        return applyContrast(power(color, gamma), contrast);
    };
}

/// Without an input it runs along U.
Texture readGradient(const NodeView& in)
{
    struct Stop {
        float position;
        Texture color;
    };
    // The ends are fixed at 0 and 1. Between them the dynamic pins come in pairs, a position and
    // then its colour.
    std::vector<Stop> stops{{0, in.texture(Pin::Min)}};
    const auto middle = in.node().dynamicPins();
    // A last pin without a partner is left out: five pins give two stops.
    for (size_t pin = 0; pin + 1 < middle.size(); pin += 2)
        stops.push_back({saturate(in.vectorOf(middle[pin]->value()).x), in.texture(*middle[pin + 1])});
    stops.push_back({1, in.texture(Pin::Max)});
    // Stability keeps the Min stop ahead of others at 0 and the Max stop behind others at 1,
    // because they were added first and last.
    std::ranges::stable_sort(stops, {}, &Stop::position);

    return [stops, input = in.textureOr(Pin::Input, [](Point point) { return Color(point.uv.x); }),
            interpolation = in.integer(Pin::Interpolation)](Point point) {
        const float position = saturate(input.value(point));
        // The first stop lies at 0, so there is one at or before the position and `next - 1` is
        // valid.
        const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
        const Stop& last = *(next - 1);
        if (next == stops.end() || interpolation == Vantor::Interpolation::Constant)
            return last.color(point);
        // The next stop lies strictly beyond the position, so the divisor is above 0 even when
        // stops coincide. With stops at 0.25 and 1, a position of 0.4 gives 0.15 / 0.75 = 0.2.
        const float amount = (position - last.position) / (next->position - last.position);
        return mix(last.color(point), next->color(point),
                   interpolation == Vantor::Interpolation::Cubic ? smoothStep(0, 1, amount) : amount);
    };
}

Texture readUvwTransform(const NodeView& in)
{
    // Lookups go through the inverse so that the picture itself follows the transform: a scale of
    // 2 halves the coordinates and doubles the picture. The point is taken by value because it is
    // changed here.
    return [input = in.texture(Pin::Texture), inverse = readTransform(in).inverse()](ShadingPoint point) {
        const Vec3 uv = transformPoint({point.uv.x, point.uv.y, 0}, inverse);
        point.uv = {uv.x, uv.y};
        point.position = transformPoint(point.position, inverse);
        point.objectPosition = transformPoint(point.objectPosition, inverse);
        return input(point);
    };
}

Texture readTriplanar(const NodeView& in)
{
    const std::array positive{in.texture(Pin::TexturePositiveX), in.texture(Pin::TexturePositiveY),
                              in.texture(Pin::TexturePositiveZ)};
    const std::array negative{in.texture(Pin::TextureNegativeX), in.texture(Pin::TextureNegativeY),
                              in.texture(Pin::TextureNegativeZ)};
    // The lower bound on the blend width avoids a division by zero at an angle of 0.
    return [=, space = readSpace(in), blend = std::max(radians(in.number(Pin::BlendAngle)), 1e-3f)](Point point) {
        const Vec3 normal = space(point).second;
        Color sum = black;
        float weights = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // For a normal of (0.8, 0.6, 0) and a blend of 0.5 the weights are 1, 0.6 and 0, and
            // the sum is divided by 1.6.
            const float weight = saturate(1 - (largest(normal) - std::abs(normal[axis])) / blend);
            sum += (normal[axis] < 0 ? negative : positive)[axis](point) * weight;
            weights += weight;
        }
        return sum / weights;
    };
}

} // namespace

std::optional<Texture> readOperatorTexture(const NodeView& in)
{
    using In = const Color&;
    switch (in.type()) {
    case Type::AddTexture: return readPair(in, [](In a, In b, Point) { return a + b; });
    case Type::SubtractTexture: return readPair(in, [](In a, In b, Point) { return a - b; });
    case Type::MultiplyTexture: return readPair(in, [](In a, In b, Point) { return a * b; });
    case Type::MixTexture: return readMix(in, [](float x) { return x; });
    // Eases in and out: 0.25 becomes about 0.15, while 0, 0.5 and 1 stay put.
    case Type::CosineMixTexture: return readMix(in, [](float x) { return (1 - std::cos(pi * x)) / 2; });
    case Type::CompareTexture: return readCompare(in);
    case Type::InvertTexture: return [input = in.texture(Pin::Texture)](Point point) { return white - input(point); };
    case Type::ClampTexture: return readClamp(in);
    case Type::ColorCorrectTexture: return readColorCorrection(in);
    case Type::GradientTexture: return readGradient(in);
    case Type::UvwTransformTexture: return readUvwTransform(in);
    case Type::TriplanarTexture: return readTriplanar(in);
    // The input passes through unchanged, with a notice in the log.
    case Type::BakingTexture: in.noteFallback(); return in.texture(Pin::Texture);
    default: return std::nullopt;
    }
}

} // namespace engine::render
