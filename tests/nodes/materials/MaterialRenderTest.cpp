// Materials in rendered pictures.
#include "support/RenderingFixture.h"

namespace {

using MaterialRender = BatchRenderingFixture;

// The scene of the README's picture; docs/development.md says how to make that picture again.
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
    // The glaze lightens the clay below it: its red leads by less than a hue asks, and 1/255 more green, which another
    // processor's rounding may give, would make it grey. Half again the others still tells it from the glaze alone,
    // which is nearly white.
    const Picture::Pixel& glazed = picture.at(78, 13);
    EXPECT_GT(glazed[0], 1.5f * std::max(glazed[1], glazed[2])) << "the base under a layer";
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

using MaterialKinds = RenderingFixture;

// Each kind of material on the cube in front of "shot": those the engine shades in their colour, those it draws in
// grey, and the portal that lets the even light behind it through.
TEST_F(MaterialKinds, EachKindRendersOnItsObject)
{
    const Picture background = renderFrame();
    const struct {
        const char* type;
        const char* colour;
        const char* hue;
    } kinds[] = {
        {"vantorGlossyMaterial", "Diffuse", "red"},   {"vantorMetallicMaterial", "Specular", "red"},
        {"vantorUniversalMaterial", "Albedo", "red"}, {"vantorToonMaterial", "Diffuse", "red"},
        {"vantorHairMaterial", "Albedo", "red"},      {"vantorShadowCatcherMaterial", nullptr, "grey"},
        {"vantorPortalMaterial", nullptr, "grey"},
    };
    addCube("box", "0 0 1");
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        mel("shadingNode -asShader " + std::string(kind.type) + " -name subject;" +
            (kind.colour ? "vantor -tcp \"subject." + std::string(kind.colour) + "\" 1 0 0;" : "") +
            "connectAttr -force subject.outColor boxSG.surfaceShader");
        const Picture picture = renderFrame();
        EXPECT_EQ(picture.centreHue(), kind.hue);
        const bool seeThrough = std::string(kind.type) == "vantorPortalMaterial";
        float difference = 0;
        for (int channel = 0; channel < 3; ++channel)
            difference += std::abs(picture.centre()[channel] - background.centre()[channel]);
        EXPECT_EQ(difference < 0.05f, seeThrough) << difference;
        mel("delete subject");
    }
}

} // namespace
