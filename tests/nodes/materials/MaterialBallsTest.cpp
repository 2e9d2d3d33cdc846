// Renders examples/materials.ma, small and noisy, and looks at the middle of its balls.
#include "support/RenderingFixture.h"

namespace {

using MaterialBalls = BatchRenderingFixture;

TEST_F(MaterialBalls, HaveTheColoursOfTheirMaterials)
{
    // The pixel positions below belong to this 96 x 40 size and have to be moved along with it.
    mel("file -f -o \"" TEST_SOURCE_FOLDER "/../examples/materials.ma\"; setAttr kernel.MaxSamples 8;"
        "setAttr defaultResolution.width 96; setAttr defaultResolution.height 40");
    renderBatch();
    // Checked ahead of the picture, so a scene that loads or translates with complaints fails even
    // if its colours come out right.
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());

    const Picture picture = readPicture(imagePath("materials.png"));
    EXPECT_EQ(picture.hueAt(30, 27), "blue") << "glossy";
    EXPECT_EQ(picture.hueAt(48, 27), "grey") << "the floor through clear glass";
    EXPECT_EQ(picture.hueAt(65, 27), "green") << "a medium";
    EXPECT_EQ(picture.hueAt(18, 13), "red") << "universal";
    EXPECT_EQ(picture.hueAt(78, 13), "red") << "the base under a layer";
}

} // namespace
