/*
 * Renders volumes, mostly in front of a glowing wall, and compares the pixels with the closed
 * formulas for absorption and emission. The orthographic camera makes each ray cross the same half
 * metre of fog, so brightness follows from density, scale and channel alone. The voxels come from
 * an array in one test and from a VDB file, written on the spot, in the other.
 */
#include "RenderFixture.h"

#include <control/VdbControl.h>

#include <cmath>

namespace rendertest {
namespace {

/// Every ray runs along -Z.
class FogTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        set(camera, {{Pin::Orthographic, true}, {Pin::OrthographicWidth, 2.0f}});
    }

    /// Absorbs 2 a metre, and emits 3 if it glows.
    static ApiNode* medium(bool glows)
    {
        ApiNode* emission =
            glows ? make(Type::TextureEmission, {{Pin::Efficiency, 1.0f}, {Pin::Power, 3.0f}}) : nullptr;
        return make(Type::VolumeMedium, {{Pin::Density, 2.0f}, {Pin::Emission, emission}});
    }

    /// Two voxels of density and temperature side by side, which fill z from -0.25 to 0.25 and meet at x = 0.
    static ApiNode* voxels(const std::vector<float>& values, bool glows)
    {
        ApiNode* volume = make(Type::Volume, {{Pin::Medium, medium(glows)}});
        setArray(volume, Attr::Voxels, values);
        volume->set(Attr::VoxelResolution, Float3{2, 1, 1});
        // This maps the two voxels to x from -0.2 to 0.2. The factor of 5 in the placement widens
        // that to -1 to 1, the width of the picture, so the result is right only if both
        // transforms apply.
        volume->set(Attr::Transform, Matrix<float>{{{0.2f, 0, 0, -0.2f}, {0, 8, 0, -4}, {0, 0, 0.5f, -0.25f}}});
        volume->set(Attr::AbsorptionChannel, 0);
        volume->set(Attr::EmissionChannel, 1);
        ApiNode* placement = moved(volume, 0, 0, 0);
        set(placement, {{Pin::Transform, Matrix<float>{{{5, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}}});
        return placement;
    }

    Picture pictureOf(ApiNode* geometry)
    {
        show(geometry);
        return render();
    }

    static ApiNode* wall() { return moved(quad(glowing(), 10), 0, 0, -1); }
};

TEST_F(FogTest, VoxelsAbsorbAndEmitByTheirChannels)
{
    // The values are interleaved by voxel: the left one only absorbs, the right one only emits. On
    // the left the wall's 1 drops to exp(-2 * 0.5), on the right 3 * 0.5 is added to it.
    const Picture picture = pictureOf(group({wall(), voxels({1, 0, 0, 1}, true)}));
    EXPECT_THAT(picture.at(0, 4), isGrey(std::exp(-1.0f)));
    EXPECT_THAT(picture.at(7, 4), isGrey(1 + 1.5f));

    // What absorbs and emits tends to the ratio of the two.
    EXPECT_THAT(pictureOf(voxels({1, 1, 1, 1}, true)).mean(), isGrey(1.5f * (1 - std::exp(-1.0f))));
    EXPECT_THAT(
        pictureOf(group({wall(), withObjectLayer(voxels({1, 1, 1, 1}, true), {{Pin::CameraVisibility, false}})}))
            .mean(),
        isGrey(1));
}

TEST_F(FogTest, AFileGivesTheNamedGridInItsUnit)
{
    // The process id keeps test runs at the same time from sharing a file.
    const std::string path = testing::TempDir() + "fog" + std::to_string(getpid()) + ".vdb";
    // Voxels -2 to 2 are five layers, which at a decimetre each make the half metre in the
    // exponent below.
    control::writeVdb(path, {{"other", {0, 0, 0}, {1, 1, 1}}, {"smoke", {-20, -20, -2}, {20, 20, 2}, 0.5f}});
    ApiNode* volume = make(Type::Volume, {{Pin::Medium, medium(false)}});
    volume->set(Attr::FileName, path.c_str());
    volume->set(Attr::AbsorptionGrid, "smoke");
    volume->set(Attr::AbsorptionScale, 3.0f);
    volume->set<int>(Attr::ScaleUnit, ScaleUnit::Decimeters);
    EXPECT_THAT(pictureOf(group({wall(), volume})).mean(), isGrey(std::exp(-2 * 3 * 0.5f * 0.5f)));
    std::remove(path.c_str());
}

} // namespace
} // namespace rendertest
