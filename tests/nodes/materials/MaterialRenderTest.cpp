// Materials in rendered pictures.
#include "support/RenderingFixture.h"

namespace {

using MaterialRender = BatchRenderingFixture;

TEST_F(MaterialRender, TheExamplesBallsHaveTheColoursOfTheirMaterials)
{
    mel("file -f -o \"" TEST_SOURCE_FOLDER "/../examples/materials.ma\"; setAttr kernel.MaxSamples 8;"
        "setAttr defaultResolution.width 96; setAttr defaultResolution.height 40");
    renderBatch();
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());

    const Picture picture = readPicture(imagePath("materials.png"));
    EXPECT_EQ(picture.hueAt(30, 27), "blue") << "glossy";
    EXPECT_EQ(picture.hueAt(48, 27), "grey") << "the floor through clear glass";
    EXPECT_EQ(picture.hueAt(65, 27), "green") << "a medium";
    EXPECT_EQ(picture.hueAt(18, 13), "red") << "universal";
    EXPECT_EQ(picture.hueAt(78, 13), "red") << "the base under a layer";
}

TEST_F(MaterialRender, ObjectsOfOneShadingGroupShareOutItsVirtualMaterials)
{
    addCube("left", "1 0 0", -4);
    addCube("right", "0 0 1", 4);
    mel("sets -edit -forceElement leftSG right; connectAttr leftMaterial.vMat rightMaterial.vMat;"
        "setAttr leftMaterial.virtualMaterialType 2; setAttr leftMaterial.virtualMaterialNonPermanent 1");
    renderBatch();

    const Picture picture = readPicture(imagePath(imageFiles().at(0)));
    EXPECT_THAT(Strings({picture.hueAt(8, 12), picture.hueAt(24, 12)}), testing::UnorderedElementsAre("red", "blue"));
}

} // namespace
