/*
 * Turns short descriptions of a scene into node graphs, runs the engine on them and copies its
 * images into plain RGBA float pixels that matchers can compare. The building functions all go
 * through `make` and `set`, which put new nodes into the project's root graph, so they work only
 * between the start of the engine in `SetUp` and its exit in `TearDown`. Rendered images pass from
 * the engine through `latest` and `toPicture`. Previews skip the render target and are written
 * straight into a `Picture`.
 */
#include "RenderFixture.h"

#include <vantor/ApiMode.h>

#include <numeric>

// Lets GoogleTest print the four numbers when a pixel comparison fails. It has to be in the
// namespace of `Vec4`, where argument-dependent lookup finds it.
std::ostream& Vantor::operator<<(std::ostream& out, const Vec4<float>& pixel)
{
    return out << '(' << pixel.x << ", " << pixel.y << ", " << pixel.z << ", " << pixel.w << ')';
}

namespace rendertest {

ApiNode* make(NodeType type, const Pins& pins)
{
    ApiNode* node = ApiNode::create(type, ApiProjectManager::rootNodeGraph());
    set(node, pins);
    return node;
}

// Pins are written in list order.
void set(ApiNode* node, const Pins& pins)
{
    for (const auto& entry : pins) {
        const PinId pin = entry.first;
        // The type held by the variant and the type of the pin together choose the way to write. A
        // node is linked on any pin. A constant on a texture pin first needs an internal texture
        // node to hold it, and other pins take the value directly.
        const auto write = [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, ApiNode*>)
                node->connectTo(pin, value);
            else if (node->pinType(pin) == PinType::Texture)
                node->createInternal(pin, std::is_same_v<T, float> ? Type::FloatTexture : Type::RgbTexture)
                    ->set(Attr::Value, value);
            else
                node->setPinValue(pin, value);
        };
        std::visit(write, entry.second);
    }
}

Matrix<float> translation(float x, float y, float z)
{
    // Three rows of four, with the offset in the last column.
    return {{{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, z}}};
}

ApiNode* moved(ApiNode* geometry, float x, float y, float z)
{
    return make(Type::Placement, {{Pin::Geometry, geometry}, {Pin::Transform, translation(x, y, z)}});
}

ApiNode* group(const std::vector<ApiNode*>& members)
{
    ApiNode* node = make(Type::GeometryGroup);
    // The count makes the input pins, so it comes before the links by index.
    node->set(Attr::PinCount, static_cast<int>(members.size()));
    for (unsigned index = 0; index < members.size(); ++index)
        node->connectToIx(index, members[index]);
    return node;
}

// Points and UVs share the indices 0 to n - 1, so the order of the corners alone decides which way
// the face looks. A corner at -0.5 gets the UV 0 and one at 0.5 gets 1, so a quad of side 1 shows
// a texture exactly once.
ApiNode* polygon(const std::vector<Float3>& corners, ApiNode* material)
{
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<Float3> uvs;
    for (const Float3& corner : corners)
        uvs.push_back({corner.x + 0.5f, corner.y + 0.5f, 0});

    ApiNode* mesh = make(Type::Mesh);
    setArray(mesh, Attr::Points, corners);
    setArray(mesh, Attr::PointIndices, indices);
    setArray<int>(mesh, Attr::FaceVertexCounts, {static_cast<int>(corners.size())});
    setArray(mesh, Attr::Uvs, uvs);
    setArray(mesh, Attr::UvIndices, indices);
    // Names the slot that the material is then linked to as pin 0.
    setArray<const char*>(mesh, Attr::MaterialNames, {"m0"});
    mesh->connectToIx(0, material);
    return mesh;
}

ApiNode* quad(ApiNode* material, float side)
{
    const float half = side / 2;
    // Counter-clockwise as seen from +Z.
    return polygon({{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}}, material);
}

ApiNode* ball(ApiNode* material, float radius)
{
    return make(Type::SphereLight, {{Pin::Radius, radius}, {Pin::Material, material}});
}

ApiNode* withObjectLayer(ApiNode* geometry, const Pins& layerPins)
{
    ApiNode* map = make(Type::ObjectLayerMap, {{Pin::Geometry, geometry}});
    map->addDynamicPinForLoading(PinType::ObjectLayer, "object0");
    // The geometry is pin 0, so the pin just added is pin 1.
    map->connectToIx(1, make(Type::ObjectLayer, layerPins));
    return map;
}

ApiNode* glowing(const PinValue& texture)
{
    ApiNode* emission =
        make(Type::TextureEmission, {{Pin::Efficiency, texture}, {Pin::Power, 1.0f}, {Pin::SurfaceBrightness, true}});
    return make(Type::DiffuseMaterial, {{Pin::Diffuse, 0.0f}, {Pin::Emission, emission}});
}

// Alpha is averaged like the colours. An empty picture skips the loop, so nothing is divided by
// its count of zero.
Pixel Picture::mean() const
{
    const auto count = static_cast<float>(pixels.size());
    Pixel sum;
    for (const Pixel& pixel : pixels)
        sum = {sum.x + pixel.x / count, sum.y + pixel.y / count, sum.z + pixel.z / count, sum.w + pixel.w / count};
    return sum;
}

std::vector<std::string> Picture::drawing() const
{
    std::vector<std::string> rows(height);
    // Row 0 is the first string. Only 1 has a tolerance: a red of 0.9995 gives '#', but 0.0005
    // gives '+'.
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            rows[y] += std::abs(at(x, y).x - 1) < 1e-3f ? '#' : at(x, y).x == 0 ? '.' : '+';
    return rows;
}

Picture toPicture(const ApiRenderImage& image)
{
    const unsigned channels = channelCount(image.type);
    Picture picture{image.size.x, image.size.y};
    for (unsigned y = 0; y < picture.height; ++y) {
        for (unsigned x = 0; x < picture.width; ++x) {
            const auto channel = [&](unsigned offset) {
                // The pitch counts pixels, not bytes, and can exceed the width. With a pitch of 11
                // and four channels, pixel (2, 1) starts at (11 + 2) * 4 = 52.
                const size_t index = (y * image.pitch + x) * channels + offset;
                return isHdr(image.type) ? static_cast<const float*>(image.pixels)[index]
                                         : static_cast<const uint8_t*>(image.pixels)[index] / 255.0f;
            };
            // Four channels are read as they are. With one or two, channel 0 is the grey for all
            // three colours. The last channel is alpha, except that a single channel has none and
            // gets 1.
            picture.pixels.push_back({channel(0), channel(channels == 4 ? 1 : 0), channel(channels == 4 ? 2 : 0),
                                      channels == 1 ? 1 : channel(channels - 1)});
        }
    }
    return picture;
}

Picture previewOf(const ApiNode* node, unsigned width, unsigned height)
{
    // The pixels are allocated first because the preview writes through the raw pointer.
    Picture picture{width, height, std::vector<Pixel>(width * height)};
    EXPECT_TRUE(ApiRenderEngine::previewMaterial(node, {width, height}, {0, 0, 1, 1}, 256, 1, PreviewType::Flat,
                                                 Tonemap::HdrLinear, picture.pixels.data()));
    return picture;
}

testing::Matcher<Pixel> isColor(float r, float g, float b, float tolerance)
{
    using testing::FloatNear;
    // Alpha may have any value.
    return testing::FieldsAre(FloatNear(r, tolerance), FloatNear(g, tolerance), FloatNear(b, tolerance), testing::_);
}

void RenderTest::SetUp()
{
    ASSERT_TRUE(apiMode_Shared_start("TEST", false, nullptr, nullptr, nullptr, true));
    // Drops the messages of the start, so that a test reads only its own.
    control::takeLog();
    camera = make(Type::ThinLensCamera, {{Pin::Position, Float3{0, 0, 1}},
                                         {Pin::Target, Float3{0, 0, 0}},
                                         {Pin::Up, Float3{0, 1, 0}},
                                         {Pin::Fov, 90.0f},
                                         {Pin::Aperture, 0.0f}});
    kernel = make(Type::PathTraceKernel, {{Pin::MaxSamples, 16}});
    environment = make(Type::TextureEnvironment, {{Pin::Texture, 0.0f}});
    target = make(Type::RenderTarget, {{Pin::Camera, camera}, {Pin::Kernel, kernel}, {Pin::Environment, environment}});
    // Edits the film settings node of the target, so the target must exist by now.
    setResolution(8, 8);
}

void RenderTest::TearDown()
{
    // The exit comes first so that errors it raises count too. A test that provokes an error must
    // take it before it ends.
    apiMode_Shared_exit(nullptr);
    EXPECT_THAT(control::takeErrors(), testing::IsEmpty());
}

void RenderTest::setResolution(int width, int height)
{
    set(target->inputNode(Pin::FilmSettings), {{Pin::Resolution, Int2{width, height}}});
}

// Edits made since the last render show up without a call to `ApiChangeManager::update`, which
// `latest` alone needs.
Picture RenderTest::render(RenderPassId pass, TonemapType tonemap)
{
    EXPECT_TRUE(ApiRenderEngine::setRenderTargetNode(target));
    return latest(pass, tonemap);
}

// Gives an empty picture if the pass is not among the images, and `at` then throws.
Picture RenderTest::latest(RenderPassId pass, TonemapType tonemap)
{
    EXPECT_TRUE(control::waitForRender());
    ApiArray<ApiRenderImage> images;
    EXPECT_TRUE(ApiRenderEngine::synchronousTonemapAllRenderPasses(tonemap, images));
    Picture picture;
    for (const ApiRenderImage& image : images)
        if (image.passId == pass)
            picture = toPicture(image);
    // `toPicture` has copied the pixels by now, so the images can go.
    ApiRenderEngine::freeRenderImages(images);
    return picture;
}

} // namespace rendertest
