// The pictures that a material shows of itself: its colour, its swatch, and its texture in the viewports.
#include "support/PluginFixture.h"
#include "support/TextureConstants.h"

#include <control/Drawing.h>
#include <control/RenderControl.h>
#include <maya/MGLdefinitions.h>
#include <maya/MImage.h>
#include <maya/MSelectionList.h>

using namespace host::control;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;

namespace {

const auto isWhite = ElementsAre(1, 1, 1);
// Colours read from a texture are bytes divided by 255, so the tolerance of 0.02 lets a dark
// channel reach 5 (5 / 255 = 0.0196), while the bright one needs at least 230.
const auto isRed = ElementsAre(Gt(0.9), DoubleNear(0, 0.02), DoubleNear(0, 0.02));
const auto isBlue = ElementsAre(DoubleNear(0, 0.02), DoubleNear(0, 0.02), Gt(0.9));

class MaterialPreview : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        mel("polyCube -n box; setAttr vantorSettings.SceneSpecificSettings 1");
        createPaint();
    }

    // Tests call this again after they delete or rename paint, or restart the host.
    static void createPaint(const std::string& color = "1 0 0")
    {
        mel("createNode vantorDiffuseMaterial -n paint; setAttr paint.vntVpTexSpp 2;" +
            setRgbConstant("paint.Diffuse", color));
    }

    // Reading with at makes a call without pixels throw, which fails the test, where plain
    // indexing would read past the end.
    static Numbers firstColor(const DrawCall& call)
    {
        return {call.pixels.at(0) / 255.0, call.pixels.at(1) / 255.0, call.pixels.at(2) / 255.0};
    }

    /// 32 x 16 pixels, bottom row first, drawn over white.
    static std::vector<unsigned char> swatch()
    {
        MSelectionList list;
        MObject node;
        list.add("paint");
        list.getDependNode(0, node);
        MImage image;
        image.create(32, 16);
        // Starting from white shows up pixels that the shader leaves untouched: a swatch that must
        // be black has to be written in full.
        std::fill_n(image.pixels(), 32 * 16 * 4, 255);
        EXPECT_TRUE(MPxHardwareShader::getHardwareShaderPtr(node)->renderSwatchImage(image));
        // The pixels are copied out because the image frees its buffer at the end of this
        // function.
        return {image.pixels(), image.pixels() + 32 * 16 * 4};
    }
};

TEST_F(MaterialPreview, OutColorIsTheMaterialsColourOrElseWhite)
{
    EXPECT_THAT(melNumbers("getAttr paint.outColor"), isRed);
    mel(setRgbConstant("paint.Diffuse", "0 0 1"));
    EXPECT_GT(melNumber("getAttr paint.outColorB"), 0.9);
    // Just one texture is alive after the colour change, so the red one was replaced and not left
    // behind.
    EXPECT_THAT(liveTextures(), ElementsAre("vntTex_paintUV_1x1"));

    engine::control::setPreviewsFail(true);
    // The edit makes the earlier preview outdated; without it the stored colour could be returned
    // and the failure would go unseen.
    mel("setAttr paint.Smooth 0");
    EXPECT_THAT(melNumbers("getAttr paint.outColor"), isWhite);
    EXPECT_FALSE(drawShaded("paint", "box").ok) << "not the picture from before the edit";
    engine::control::setPreviewsFail(false);

    mel("setAttr vantorSettings.vntVpTexSpp 0");
    // Lets the changed setting take effect before the material is asked again.
    pumpIdle();
    mel("setAttr paint.Smooth 1");
    EXPECT_THAT(melNumbers("getAttr paint.outColor"), isWhite);

    restartWithPlugin(true);
    createPaint();
    EXPECT_THAT(melNumbers("getAttr paint.outColor"), isWhite);
}

TEST_F(MaterialPreview, IsRenderedAgainOnlyAfterAnEditThatCanChangeIt)
{
    mel("createNode vantorShadowCatcherMaterial -n catcher");
    ASSERT_TRUE(drawShaded("paint", "box").ok && drawShaded("catcher", "box").ok);

    // From here a new preview cannot succeed, so a draw that is still ok must have used the stored
    // picture. Disabling the catcher leaves its picture valid, while the change to paint's Smooth
    // calls for a new one, which fails.
    engine::control::setPreviewsFail(true);
    EXPECT_TRUE(drawShaded("paint", "box").ok);
    mel("setAttr catcher.Enabled 0; setAttr paint.Smooth 0");
    EXPECT_TRUE(drawShaded("catcher", "box").ok);
    EXPECT_FALSE(drawShaded("paint", "box").ok);
}

TEST_F(MaterialPreview, SwatchIsUprightOrBlack)
{
    const std::vector<unsigned char> ball = swatch();
    // Rows start at the bottom, so y = 13 lies near the top of the ball: its red byte is at (13 *
    // 32 + 16) * 4 = 1728.
    const auto red = [&](int x, int y) { return ball.at((y * 32 + x) * 4); };
    EXPECT_GT(red(16, 13), red(16, 2) + 30) << "lit from above";
    // Byte 3 is the alpha of the bottom left pixel, which the ball does not cover.
    EXPECT_EQ(ball[3], 0) << "nothing in the corner";

    engine::control::setPreviewsFail(true);
    EXPECT_THAT(swatch(), Each(0));
    engine::control::setPreviewsFail(false);
    mel("setAttr vantorSettings.SwSpp 0");
    pumpIdle();
    EXPECT_THAT(swatch(), Each(0));
}

TEST_F(MaterialPreview, LegacyViewportTakesOnePixelAsAColourAndMoreAsATexture)
{
    const Drawing plain = drawShaded("paint", "box");
    const Numbers material = plain.callsOf("glMaterialfv").at(0).numbers;
    // The first two numbers are the face and the parameter name that glMaterialfv takes; the
    // colour follows them.
    EXPECT_THAT(Numbers(material.begin() + 2, material.begin() + 5), isRed);
    EXPECT_THAT(plain.callsOf("glBindTexture"), IsEmpty());
    // A cube has 6 faces of 2 triangles with 3 corners each, hence 36 indices.
    EXPECT_THAT(plain.callsOf("glDrawElements").at(0).numbers, ElementsAre(MGL_TRIANGLES, 36, MGL_UNSIGNED_INT));

    mel("setAttr paint.vntVpTexRes 4");
    const Drawing textured = drawShaded("paint", "box");
    EXPECT_THAT(liveTextures(), ElementsAre("vntTex_paintUV_4x4"));
    // 4 x 4 pixels of 4 bytes each.
    EXPECT_EQ(textured.callsOf("glTexImage2D").at(0).pixels.size(), 4u * 4 * 4);
    EXPECT_EQ(textured.callsOf("glTexCoordPointer").size(), 1u);
    // Nothing changed since the last draw, so the texture is not uploaded again. The edit below
    // allows one new upload, and the draw after it none.
    EXPECT_THAT(drawShaded("paint", "box").callsOf("glTexImage2D"), IsEmpty());

    mel(setRgbConstant("paint.Diffuse", "0 0 1"));
    EXPECT_THAT(firstColor(drawShaded("paint", "box").callsOf("glTexImage2D").at(0)), isBlue);
    EXPECT_THAT(drawShaded("paint", "box").callsOf("glTexImage2D"), IsEmpty());
}

TEST_F(MaterialPreview, ImageViewsCoverTheirRegion)
{
    // An empty region asks just for the size, so no texture may be made for it.
    const Drawing size = drawShaderImage("paint", Viewport::Two, {0, 0, 0, 0});
    EXPECT_EQ(std::pair(size.imageWidth, size.imageHeight), std::pair(512, 512));
    EXPECT_THAT(liveTextures(), IsEmpty());

    mel("setAttr vantorSettings.vntVpTexRes 2");
    pumpIdle();
    const Drawing strip = drawShaderImage("paint", Viewport::Two, {1, 2, 3, 4}, {.showAlphaMask = true});
    // After the leading number come four corners with z = 0: (3, 2), (3, 4), (1, 2) and (1, 4).
    // The region is thus read as one corner (1, 2) and the opposite one (3, 4).
    EXPECT_THAT(strip.callsOf("mesh").at(0).numbers, ElementsAre(5, 3, 2, 0, 3, 4, 0, 1, 2, 0, 1, 4, 0));
    EXPECT_THAT(strip.callsOf("setTextureMask").at(0).numbers, ElementsAre(8));
    EXPECT_THAT(firstColor(strip.callsOf("setTexture").at(0)), isRed);
    EXPECT_THAT(strip.calls.back().pixels, IsEmpty());

    const Drawing quad = drawShaderImage("paint", Viewport::Legacy, {1, 2, 3, 4});
    // The size follows the resolution of 2 set above, where it was 512 before.
    EXPECT_EQ(std::pair(quad.imageWidth, quad.imageHeight), std::pair(2, 2));
    EXPECT_THAT(firstColor(quad.callsOf("glTexImage2D").at(0)), isRed);
    EXPECT_THAT(quad.callsOf("glVertex2f").at(1).numbers, ElementsAre(1, 4));
}

TEST_F(MaterialPreview, ARenamedMaterialSharesNoTextureWithItsNamesake)
{
    mel("delete paint; createNode vantorMixMaterial -n paint");
    const auto picture = [](const char* shader) {
        return drawShaderImage(shader, Viewport::Two, {0, 0, 1, 1}).callsOf("setTexture").at(0);
    };
    // Taken before the renaming, as the reference for what old must still show at the end.
    const DrawCall grey = picture("paint");
    mel("rename paint old");
    // Texture names contain the material's name, as in vntTex_paintUV_1x1, so the new paint could
    // pick up the picture of the node that had the name before it.
    createPaint("0 0 1");
    EXPECT_THAT(firstColor(picture("paint")), isBlue);
    EXPECT_EQ(picture("old").pixels, grey.pixels);
}

} // namespace
