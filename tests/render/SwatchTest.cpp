/*
 * Checks the small pictures that stand for nodes. Textures and materials are judged by the hue of
 * single pixels, before and after an edit. The other node types compared must match, pixel for
 * pixel, a PNG of the same name in Maya's user bitmaps folder. Failure takes two forms: a blank
 * picture when the engine's preview fails, and no picture when a command or engine node that it
 * needs fails.
 */
#include "support/ViewportFixture.h"

#include <control/Hypershade.h>
#include <maya/MNodeClass.h>

namespace control = host::control;
using namespace testing;

namespace {

class Swatch : public PluginFixture {
protected:
    static Picture swatchOf(const std::string& node, int resolution = 8)
    {
        const MImage image = control::renderSwatch(node, resolution).value();
        unsigned width = 0, height = 0;
        image.getSize(width, height);
        return pictureOf(image.pixels(), width, height);
    }

    Picture icon(const std::string& name)
    {
        return RenderingSteps::readPicture(melString("internalVar -userBitmapsDir") + name + ".png");
    }
};

TEST_F(Swatch, OfATextureOrAMaterialIsRenderedAndFollowsEdits)
{
    mel("createNode vantorRGBSpectrumTexture -name color; setAttr color.inColor 1 0 0;"
        "createNode vantorDiffuseMaterial -name paint; connectAttr color.outTex paint.Diffuse");
    EXPECT_EQ(swatchOf("color").hueAt(0, 7), "red");
    EXPECT_EQ(swatchOf("paint").centreHue(), "red");
    mel("setAttr color.inColor 0 1 0");
    EXPECT_EQ(swatchOf("color").hueAt(0, 7), "green");
    EXPECT_EQ(swatchOf("paint").centreHue(), "green");

    // A failed preview still gives a swatch of full size, 8 x 8 = 64 pixels with 0 in each
    // channel.
    engine::control::setPreviewsFail(true);
    EXPECT_THAT(swatchOf("color").pixels, AllOf(SizeIs(64), Each(Each(0))));
    engine::control::setPreviewsFail(false);
    mel("setAttr vantorSettings.SceneSpecificSettings 1; setAttr vantorSettings.SwSpp 0");
    EXPECT_THAT(swatchOf("color").pixels, AllOf(SizeIs(64), Each(Each(0))));
}

TEST_F(Swatch, OfEveryOtherKindIsTheIconOfItsName)
{
    int kinds = 0;
    for (const std::string& registration : control::registrations()) {
        // Five is the length of "node ". Another kind of registration gives a useless name here,
        // but its id stays 0, so the next check skips it.
        const std::string type = registration.substr(5);
        const unsigned id = registration.starts_with("node ") ? MNodeClass(type.c_str()).typeId().id() : 0;
        // Ids 0x11A230 to 0x11A23F, 0x11A26A to 0x11A26E and those from 0x11A270 up are compared.
        if (id < 0x11A230 || (id >= 0x11A240 && id <= 0x11A269) || id == 0x11A26F || type == "vantorSettings")
            continue;
        const Picture expected = icon(type);
        // Asking for the icon's own width lets the pixels be compared without scaling.
        EXPECT_EQ(swatchOf(melString("createNode " + type), expected.width).pixels, expected.pixels) << type;
        ++kinds;
    }
    // Without this, the test would pass even if the loop skipped every registration.
    EXPECT_GE(kinds, 30);

    // A light's icon also depends on its file, and an extension in capitals counts.
    mel("createNode vantorLight -name lamp; setAttr -type \"string\" lamp.File \"spot.IES\"");
    const Picture expected = icon("vantorLightIES");
    EXPECT_EQ(swatchOf("lamp", expected.width).pixels, expected.pixels);
    EXPECT_EQ(swatchOf("lamp", 8).width, 8u);
}

TEST_F(Swatch, IsAskedForAgainWhileItCannotBeMade)
{
    mel("createNode vantorChecksTexture -name checks");
    control::injectFault({"MGlobal::executeCommand", "internalVar"});
    EXPECT_FALSE(control::renderSwatch("checks", 8));

    engine::control::setFailures({.nodeCreation = {Vantor::Type::NoiseTexture}});
    mel("createNode vantorNoiseTexture -name noise");
    EXPECT_FALSE(control::renderSwatch("noise", 8));
    engine::control::setFailures({});
    takeErrors();
}

} // namespace
