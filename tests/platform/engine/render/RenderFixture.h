// A running engine with a small film, and short ways to build a scene and to look at its pixels.
#pragma once

#include <control/EngineControl.h>
#include <control/RenderControl.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiProjectManager.h>
#include <vantor/ApiRenderEngine.h>

#include <gmock/gmock.h>

#include <variant>

namespace rendertest {

using namespace Vantor;
namespace control = engine::control;

using Float2 = Vec2<float>;
using Float3 = Vec3<float>;
using Int2 = Vec2<int>;
using Pixel = Vec4<float>;

/// A constant for a pin, or a node to link to it. On a texture pin a float is grey and a `Float3` a colour.
using PinValue = std::variant<ApiNode*, bool, int, float, Int2, Float2, Float3, Matrix<float>, const char*>;
using Pins = std::vector<std::pair<PinId, PinValue>>;

ApiNode* make(NodeType type, const Pins& pins = {});
void set(ApiNode* node, const Pins& pins);

template <class T>
void setArray(ApiNode* node, AttributeId attribute, const std::vector<T>& values)
{
    node->set(attribute, values.data(), values.size(), true);
}

Matrix<float> translation(float x, float y, float z);
ApiNode* moved(ApiNode* geometry, float x, float y, float z);
ApiNode* group(const std::vector<ApiNode*>& members);

/// One face with the material slot "m0". Its UVs are its X and Y plus 0.5.
ApiNode* polygon(const std::vector<Float3>& corners, ApiNode* material);
/// Around the origin, facing +Z.
ApiNode* quad(ApiNode* material, float side = 1);
ApiNode* ball(ApiNode* material, float radius = 0.5f);
ApiNode* withObjectLayer(ApiNode* geometry, const Pins& layerPins);

/// A material that reflects nothing and has the radiance of `texture`.
ApiNode* glowing(const PinValue& texture = 1.0f);

struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<Pixel> pixels;

    const Pixel& at(unsigned x, unsigned y) const { return pixels.at(y * width + x); }
    Pixel mean() const;
    /// One character a pixel by its red: '#' for 1, '.' for 0 and '+' for anything else.
    std::vector<std::string> drawing() const;
};

/// Any of the six image types as RGBA floats; bytes are divided by 255.
Picture toPicture(const ApiRenderImage& image);

/// What the flat preview of a node shows, in linear light.
Picture previewOf(const ApiNode* node, unsigned width, unsigned height);

testing::Matcher<Pixel> isColor(float r, float g, float b, float tolerance = 1e-3f);
inline testing::Matcher<Pixel> isGrey(float value, float tolerance = 1e-3f)
{
    return isColor(value, value, value, tolerance);
}

/// The film has 8 by 8 pixels. The camera stands at (0, 0, 1) with a view angle of 90 degrees, so in the plane z = 0
/// it sees -1 to 1, four pixels to the unit. The environment is black.
class RenderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void show(ApiNode* geometry) { set(target, {{Pin::Mesh, geometry}}); }
    void setResolution(int width, int height);

    /// Attaches the target and waits for the final image.
    Picture render(RenderPassId pass = Pass::Beauty, TonemapType tonemap = Tonemap::HdrLinear);
    static Picture latest(RenderPassId pass = Pass::Beauty, TonemapType tonemap = Tonemap::HdrLinear);

    ApiNode* target = nullptr;
    ApiNode* camera = nullptr;
    ApiNode* kernel = nullptr;
    ApiNode* environment = nullptr;
};

} // namespace rendertest

namespace Vantor {
std::ostream& operator<<(std::ostream& out, const Vec4<float>& pixel);
}
