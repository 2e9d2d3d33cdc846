// Textures, seen in the flat preview, where U runs to the right and V upwards.
#include "RenderFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace rendertest;
using testing::ElementsAre;

namespace {

// Writes small image files into a folder of its own and builds textures from them.
class RenderTextures : public RenderTest {
protected:
    void TearDown() override
    {
        // The engine exits before its files are deleted. A test that wrote none has no folder, and
        // removing it then does nothing.
        RenderTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::string write(const std::string& name, const std::string& content) const
    {
        std::filesystem::create_directories(folder);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(folder / name) << content;
        return folder / name;
    }

    std::string writeGrey(const std::string& name, int value) const
    {
        // A plain-text PGM of one pixel. A value of 51 reads as 51 / 255 = 0.2.
        return write(name, "P2 1 1 255 " + std::to_string(value) + "\n");
    }

    static ApiNode* image(const std::string& path, const Pins& pins = {})
    {
        ApiNode* node = make(Type::ImageTexture, pins);
        node->set(Attr::FileName, path.c_str());
        return node;
    }

    // The process id keeps test processes that run side by side apart.
    std::filesystem::path folder = testing::TempDir() + "vantor-textures-" + std::to_string(getpid());
};

TEST_F(RenderTextures, AnImageLandsTheRightWayUpFromAFileAndFromMemory)
{
    // PPM lists rows from the top: red and green, then blue and yellow.
    ApiNode* texture = image(write("corners.ppm", "P3 2 2 255  255 0 0  0 255 0  0 0 255  255 255 0\n"),
                             {{Pin::BorderMode, int{BorderMode::Clamp}}});
    EXPECT_EQ(texture->getInt2(Attr::Size), (Int2{2, 2}));
    show(quad(glowing(texture)));
    const auto corners = [&] {
        const Picture picture = render();
        // The quad covers pixels 2 to 5 each way. Pixel 2 sees U = 0.125, outside the centre of
        // the first texel at 0.25, so clamping keeps the corner colours pure, where a repeated
        // image could blend in its opposite edge.
        return std::vector{picture.at(2, 2), picture.at(5, 2), picture.at(2, 5), picture.at(5, 5)};
    };
    const auto expected = ElementsAre(isColor(1, 0, 0), isColor(0, 1, 0), isColor(0, 0, 1), isColor(1, 1, 0));
    EXPECT_THAT(corners(), expected);
    ApiTextureStatistics statistics;
    ApiRenderEngine::getTexturesStatistics(statistics);
    EXPECT_THAT(statistics, testing::FieldsAre(1, 0, 0, 0));

    // Four RGBA texels in the order of the file, so the same corners are expected.
    setArray<uint8_t>(texture, Attr::Pixels, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255});
    texture->set(Attr::FileName, "");
    EXPECT_THAT(corners(), expected);

    // Six texels would need 24 bytes and there are 16. The mismatch shows as mid grey.
    texture->set(Attr::Size, Int2{2, 3});
    EXPECT_THAT(corners(), testing::Each(isGrey(0.5f)));
}

TEST_F(RenderTextures, GammaInversionPowerAndBordersApplyToImages)
{
    const std::string grey = writeGrey("grey.pgm", 51);
    // Moves the image by two whole widths, so the border mode decides what is seen.
    ApiNode* away = make(Type::Transform2D, {{Pin::Translation, Float2{2, 0}}});
    // The file holds 0.2. Gamma 2 makes it 0.04, and the power 0.4. The inversion comes before the
    // gamma, (1 - 0.2)² = 0.64, or in linear space after it, 1 - 0.04 = 0.96. Moved away, the
    // image repeats unless the border is white.
    const std::pair<Pins, float> cases[] = {
        {{{Pin::Gamma, 2.0f}, {Pin::Power, 10.0f}}, 0.4f},
        {{{Pin::Gamma, 2.0f}, {Pin::Invert, true}}, 0.64f},
        {{{Pin::Gamma, 2.0f}, {Pin::Invert, true}, {Pin::LinearSpaceInvert, true}}, 0.96f},
        {{{Pin::Gamma, 1.0f}, {Pin::Transform, away}}, 0.2f},
        {{{Pin::Transform, away}, {Pin::BorderMode, int{BorderMode::White}}}, 1.0f},
    };
    for (const auto& [pins, expected] : cases)
        EXPECT_THAT(previewOf(image(grey, pins), 1, 1).at(0, 0), isGrey(expected));
}

TEST_F(RenderTextures, SequencesAndTilesPickTheirFiles)
{
    const std::string files[] = {writeGrey("a.pgm", 51), writeGrey("b.pgm", 102), writeGrey("c.pgm", 153)};
    const char* names[] = {files[0].c_str(), files[1].c_str(), files[2].c_str(), ""};
    ApiTimeSampling sampling;
    sampling.times = {1, 2};
    ApiNode* sequence = make(Type::ImageTexture, {{Pin::Gamma, 1.0f}});
    sequence->setAnim(Attr::FileName, sampling, names, 2, true);
    // The scale of 0.5 fits the grid of two by two into one unit of UV, so each pixel of the
    // preview shows one tile.
    ApiNode* tiles = make(Type::ImageTilesTexture,
                          {{Pin::Gamma, 1.0f},
                           {Pin::EmptyTileColor, Float3{1, 1, 1}},
                           {Pin::Transform, make(Type::ScaleTransform, {{Pin::Scale, Float3{0.5f, 0.5f, 1}}})}});
    tiles->set(Attr::GridSize, Int2{2, 2});
    // The names are grouped by tile, with one for each time: the first tile has a and b, the
    // second starts with c. The other two tiles of the grid get no names and show the empty
    // colour.
    tiles->setAnim(Attr::FileName, sampling, 2, names, 4, true);

    ApiProjectManager::rootNodeGraph()->updateTime(1, false);
    EXPECT_THAT(previewOf(sequence, 1, 1).at(0, 0), isGrey(0.2f));
    // Tiles fill the grid from the bottom left, so the named ones are in the lower row: 0.2 from a
    // and 0.6 from c. At time 2 the first shows b, 0.4, and the second the empty colour.
    EXPECT_THAT(previewOf(tiles, 2, 2).pixels, ElementsAre(isGrey(1), isGrey(1), isGrey(0.2f), isGrey(0.6f)));
    ApiProjectManager::rootNodeGraph()->updateTime(2, false);
    EXPECT_THAT(previewOf(sequence, 1, 1).at(0, 0), isGrey(0.4f));
    EXPECT_THAT(previewOf(tiles, 2, 2).pixels, ElementsAre(isGrey(1), isGrey(1), isGrey(0.4f), isGrey(1)));
}

TEST_F(RenderTextures, AnUnreadableImageIsReportedAndAReloadPicksUpItsRepair)
{
    // One file does not exist, and the other promises 9 by 9 bytes and has one.
    for (const std::string& path : {(folder / "missing.pgm").string(), write("corrupt.pgm", "P5 9 9 255 x")}) {
        ApiNode* texture = image(path, {{Pin::Gamma, 1.0f}});
        show(quad(glowing(texture)));
        // Renders twice, yet the log below holds a single message: the failure is reported once,
        // not per render. Taking the log also empties it for the second path.
        render();
        EXPECT_THAT(render().at(4, 4), isGrey(0.5f));
        EXPECT_THAT(control::takeLog(), ElementsAre(testing::HasSubstr(path)));

        for (const int value : {51, 255}) {
            // Only the file changes here. The texture reads it again when `Reload` is set and the
            // update is pushed.
            writeGrey(std::filesystem::path(path).filename(), value);
            texture->set(Attr::Reload, true);
            ApiChangeManager::update();
            EXPECT_THAT(latest().at(4, 4), isGrey(value / 255.0f));
        }
    }
    // Two files with two repairs each.
    EXPECT_EQ(control::takeImageReloads(), 4u);
}

TEST_F(RenderTextures, OperatorsAndPatternsGiveTheirValues)
{
    // A ramp from 0 to 1 along U, the input of most cases below. Its halves average 0.25 and 0.75.
    ApiNode* u = make(Type::SawWaveTexture, {{Pin::Offset, 0.0f}});
    ApiNode* gradient = make(Type::GradientTexture, {{Pin::Min, 0.0f}, {Pin::Max, 0.0f}, {Pin::Input, u}});
    // Adds the two last pins, the position and the value of the stop, so it comes before they are
    // set. The gradient climbs from 0 to 3 at U = 0.25 and falls back to 0 at 1. It passes 2 in
    // the middle, so the left half averages (1.5 + 2.5) / 2 = 2 and the right half 1.
    gradient->set(Attr::StopCount, 1);
    gradient->setPinValueIx(gradient->pinCount() - 2, 0.25f);
    gradient->createInternalIx(gradient->pinCount() - 1, Type::FloatTexture)->set(Attr::Value, 3.0f);
    // Takes the pins by value, so that it can append the two operands they share.
    const auto with = [&](NodeType type, Pins pins = {}) {
        pins.insert(pins.end(), {{Pin::Texture1, u}, {Pin::Texture2, 0.5f}});
        return make(type, pins);
    };
    const auto projected = [&](NodeType projection) {
        // The linear and box results fit a coordinate from -0.5 to 0.5: the left half wraps round
        // to 0.5 to 1 and averages 0.75.
        return make(Type::SawWaveTexture, {{Pin::Offset, 0.0f}, {Pin::Projection, make(projection)}});
    };

    // The mean of the left half, and of the right half.
    const std::tuple<ApiNode*, float, float> cases[] = {
        {u, 0.25f, 0.75f},
        {make(Type::SawWaveTexture, {{Pin::Offset, 0.5f}}), 0.75f, 0.25f},
        {make(Type::SineWaveTexture), 0.818f, 0.182f},
        {with(Type::AddTexture), 0.75f, 1.25f},
        {with(Type::SubtractTexture), -0.25f, 0.25f},
        {with(Type::MultiplyTexture), 0.125f, 0.375f},
        {with(Type::MixTexture, {{Pin::Amount, 0.2f}}), 0.3f, 0.7f},
        {with(Type::CosineMixTexture, {{Pin::Amount, 1.0f / 3}}), 0.3125f, 0.6875f},
        {with(Type::CompareTexture, {{Pin::Texture3, 0.1f}, {Pin::Texture4, 0.9f}}), 0.1f, 0.9f},
        {make(Type::InvertTexture, {{Pin::Texture, u}}), 0.75f, 0.25f},
        {make(Type::ClampTexture, {{Pin::Input, u}, {Pin::Max, 0.5f}}), 0.25f, 0.5f},
        {make(Type::ColorCorrectTexture, {{Pin::Texture, u}, {Pin::Gamma, 2.0f}}), 1.0f / 12, 7.0f / 12},
        {gradient, 2, 1},
        {projected(Type::LinearProjection), 0.75f, 0.25f},
        {projected(Type::BoxProjection), 0.75f, 0.25f},
        {projected(Type::CylindricalProjection), 0.25f, 0.75f},
    };
    for (const auto& [texture, left, right] : cases)
        EXPECT_THAT(previewOf(texture, 2, 1).pixels, ElementsAre(isGrey(left, 0.01f), isGrey(right, 0.01f)))
            << "node type " << texture->type();

    // Squeezes the pattern along U only, which gives four columns of checks against two rows.
    ApiNode* half = make(Type::Transform2D, {{Pin::Scale, Float2{0.5f, 1}}});
    EXPECT_THAT(previewOf(make(Type::ChecksTexture, {{Pin::Transform, half}}), 4, 2).drawing(),
                ElementsAre(".#.#", "#.#."));

    const Picture noise = previewOf(make(Type::NoiseTexture), 8, 8);
    const auto [darkest, brightest] = std::ranges::minmax(noise.pixels, {}, &Pixel::x);
    EXPECT_THAT(noise.mean(), isGrey(0.5f, 0.05f));
    // Rules out a flat grey, which would pass the check of the mean.
    EXPECT_GT(brightest.x - darkest.x, 0.2f);
}

TEST_F(RenderTextures, MeshesSupplyUvSetsAndVertexAttributes)
{
    ApiNode* material = glowing(make(Type::ColorVertexAttributeTexture, {{Pin::Name, "paint"}}));
    ApiNode* mesh = quad(material, 2);
    mesh->set(Attr::ColorSetName2, "paint");
    setArray<Float3>(mesh, Attr::ColorSetValues2, {{1, 0, 0}, {0, 0, 1}});
    // The left corners are red and the right ones blue. Blue rises from 0 to 0.5 across the left
    // pixel, which averages 0.25 and leaves 0.75 of red.
    setArray<int>(mesh, Attr::ColorSetIndices2, {0, 1, 1, 0});
    // All four corners share one UV, so the wave gives 0.3 everywhere, but only if the second set
    // is the one read.
    setArray<Float3>(mesh, Attr::Uvs2, {{0.3f, 0, 0}});
    setArray<int>(mesh, Attr::UvIndices2, {0, 0, 0, 0});
    show(mesh);
    setResolution(2, 1);
    EXPECT_THAT(render().pixels, ElementsAre(isColor(0.75f, 0, 0.25f, 0.02f), isColor(0.25f, 0, 0.75f, 0.02f)));

    mesh->connectToIx(
        0, glowing(make(Type::SawWaveTexture, {{Pin::Projection, make(Type::UvProjection, {{Pin::UvSet, 2}})}})));
    EXPECT_THAT(render().pixels, testing::Each(isGrey(0.3f)));
}

TEST_F(RenderTextures, APerspectiveProjectionStaysPutInTheCamerasView)
{
    // The frame of the fixture's camera: it stands at z = 1 and its third axis looks down -Z.
    const Matrix<float> cameraFrame{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 1}}};
    ApiNode* projection = make(Type::PerspectiveProjection,
                               {{Pin::Transform, cameraFrame}, {Pin::CoordinateSpace, int{CoordinateSpace::World}}});
    // The quad is off centre and 4 away from the camera, where the view spans -4 to 4, and still
    // fills it. The checks stay centred in the picture because they follow the projection and not
    // the quad's place or UVs.
    show(moved(quad(glowing(make(Type::ChecksTexture, {{Pin::Projection, projection}})), 20), 1, 2, -3));
    setResolution(4, 4);
    EXPECT_THAT(render().drawing(), ElementsAre("..##", "..##", "##..", "##.."));
}

} // namespace
