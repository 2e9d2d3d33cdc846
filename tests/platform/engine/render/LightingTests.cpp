// Scenes whose radiance is known.
#include "RenderFixture.h"

#include <cmath>
#include <numbers>

using namespace rendertest;

namespace {

constexpr float pi = std::numbers::pi_v<float>;

ApiNode* diffuse(const PinValue& color)
{
    return make(Type::DiffuseMaterial, {{Pin::Diffuse, color}});
}

// Measures light at a single point. The helpers change the resolution, the camera and the kernel
// of the running test, and the changes stay for what it renders afterwards.
class RenderLighting : public RenderTest {
protected:
    /// One pixel that looks at the origin from close by.
    Pixel centre()
    {
        setResolution(1, 1);
        set(camera, {{Pin::Fov, 0.1f}});
        set(kernel, {{Pin::MaxSamples, 2048}});
        return render().at(0, 0);
    }

    /// What a white floor shows at the origin, times pi: the irradiance there.
    Pixel irradianceFrom(ApiNode* light)
    {
        show(group({quad(diffuse(1.0f), 0.1f), light}));
        const Pixel radiance = centre();
        // A white diffuse surface sends out its irradiance divided by pi, and the factor undoes
        // that.
        return {radiance.x * pi, radiance.y * pi, radiance.z * pi};
    }

    /// A light of 10 W.
    static ApiNode* lamp(NodeType shape, NodeType emission = Type::TextureEmission, const Pins& emissionPins = {})
    {
        // 40 W at an efficiency of 0.25. The pins of the caller are set afterwards and so win over
        // these.
        ApiNode* source = make(emission, {{Pin::Power, 40.0f}, {Pin::Efficiency, 0.25f}});
        set(source, emissionPins);
        return make(shape,
                    {{Pin::Material, make(Type::DiffuseMaterial, {{Pin::Diffuse, 0.0f}, {Pin::Emission, source}})},
                     {Pin::Transform, make(Type::RotationTransform, {{Pin::Rotation, Float3{0, 180, 0}}})},
                     {Pin::ObjectLayer, make(Type::ObjectLayer, {{Pin::CameraVisibility, false}})}});
    }
};

TEST_F(RenderLighting, AWhiteFurnaceStaysAtItsRadiance)
{
    ApiNode* glass = make(Type::SpecularMaterial, {{Pin::Reflection, 1.0f}, {Pin::Transmission, 1.0f}});
    // None of these materials absorbs anything, so under an even sky of 2 each point must show 2
    // and the balls must vanish. Energy lost or gained in a material shows as a deviation.
    const std::pair<const char*, ApiNode*> materials[] = {
        {"diffuse", diffuse(1.0f)},
        {"translucent", make(Type::DiffuseMaterial, {{Pin::Diffuse, 1.0f}, {Pin::Transmission, 1.0f}})},
        {"glossy", make(Type::GlossyMaterial, {{Pin::Diffuse, 1.0f}, {Pin::Specular, 1.0f}})},
        {"glass", glass},
        {"metal", make(Type::MetallicMaterial, {{Pin::Specular, 1.0f}, {Pin::Roughness, 0.2f}})},
        {"coated", make(Type::UniversalMaterial, {{Pin::Albedo, 1.0f}, {Pin::Coating, 1.0f}})},
        {"half there", make(Type::DiffuseMaterial, {{Pin::Diffuse, 1.0f}, {Pin::Opacity, 0.5f}})},
    };
    set(kernel, {{Pin::MaxSamples, 128}, {Pin::MaxDiffuseDepth, 64}});
    // A sky that is even but no constant is sampled as a light.
    ApiNode* sampled = make(Type::AddTexture, {{Pin::Texture1, 1.5f}, {Pin::Texture2, 0.5f}});
    // The sum of 1.5 and 0.5 is the same radiance of 2, so both skies share one expected value.
    for (const PinValue& sky : {PinValue(2.0f), PinValue(sampled)}) {
        set(environment, {{Pin::Texture, sky}});
        for (const auto& [name, material] : materials) {
            // Two balls close together also light each other, which brings in paths of many
            // bounces. The high diffuse depth keeps these from being cut short.
            show(group({ball(material, 0.6f), moved(ball(material), 0.9f, 0.7f, -0.2f)}));
            EXPECT_THAT(render().mean(), isGrey(2, 0.02f)) << name;
        }
    }
}

TEST_F(RenderLighting, InsideAGlowingShellLightAddsUpOverItsBounces)
{
    ApiNode* wall = glowing();
    set(wall, {{Pin::Diffuse, 0.5f}});
    set(wall->inputNode(Pin::Emission), {{Pin::DoubleSided, true}});
    show(ball(wall, 3));
    // The wall emits 1 and reflects half: 1 + 0.5 + 0.25 and so on comes to 2. With a single
    // bounce it stops at 1.5. The emission has to be double sided because the camera is inside.
    EXPECT_THAT(centre(), isGrey(2, 0.03f));
    set(kernel, {{Pin::MaxDiffuseDepth, 1}});
    EXPECT_THAT(centre(), isGrey(1.5f, 0.02f));
}

TEST_F(RenderLighting, WithoutSettingsItRendersGreyInGreyWithSixteenSamples)
{
    set(target, {{Pin::Kernel, PinValue()}, {Pin::Environment, PinValue()}});
    show(quad(nullptr));
    const Picture picture = render();
    // The corner pixel misses the quad and shows the default environment. The middle one shows
    // that light on the default material, which reflects 0.7.
    EXPECT_THAT(picture.at(0, 0), isGrey(0.5f));
    EXPECT_THAT(picture.at(4, 4), isGrey(0.5f * 0.7f));
    RenderResultStatistics statistics;
    ApiRenderEngine::getRenderResultStatistics(statistics);
    EXPECT_EQ(statistics.samples, 16u);
}

TEST_F(RenderLighting, LightsFallOffWithTheSquareOfTheDistance)
{
    for (const float distance : {2.0f, 4.0f}) {
        // A flat diffuse light of power P gives P / (pi * d * d) straight ahead, 0.796 at a
        // distance of 2. A sphere spreads its power over all directions and gives a quarter of
        // that.
        const float fromQuad = 10 / (pi * distance * distance);
        EXPECT_THAT(irradianceFrom(moved(lamp(Type::QuadLight), 0, 0, distance)), isGrey(fromQuad, fromQuad / 50));
        EXPECT_THAT(irradianceFrom(moved(lamp(Type::SphereLight), 0, 0, distance)),
                    isGrey(fromQuad / 4, fromQuad / 100));
    }
    EXPECT_THAT(
        irradianceFrom(moved(lamp(Type::QuadLight, Type::TextureEmission, {{Pin::VisibleOnDiffuse, false}}), 0, 0, 2)),
        isGrey(0));
}

TEST_F(RenderLighting, TemperatureColoursABlackBodyAndNormalisingKeepsItsBrightness)
{
    const auto at = [&](float kelvin) {
        return irradianceFrom(
            moved(lamp(Type::QuadLight, Type::BlackBodyEmission, {{Pin::Temperature, kelvin}}), 0, 0, 2));
    };
    const Pixel warm = at(2856);
    const Pixel cold = at(12000);
    // CIE illuminant A in linear sRGB.
    const float expected = 10 / (4 * pi);
    // The three factors have a luminance of 1, so the colour changes while the brightness stays
    // that of a white lamp.
    EXPECT_THAT(warm, isColor(1.845f * expected, 0.826f * expected, 0.233f * expected, 0.03f));
    EXPECT_GT(cold.z, 1.5f * cold.x);
    EXPECT_THAT(at(6500), isGrey(expected, 0.05f));
}

TEST_F(RenderLighting, ShadowsFollowOpacityAndShadowVisibility)
{
    // Black, so that the blocker adds no reflected light of its own to the floor.
    ApiNode* material = diffuse(0.0f);
    ApiNode* blocker = withObjectLayer(moved(quad(material), 0, 0, 1.5f), {});
    ApiNode* scene = group({moved(lamp(Type::QuadLight), 0, 0, 2), blocker});
    const float open = 10 / (4 * pi);
    EXPECT_THAT(irradianceFrom(scene), isGrey(0));
    set(material, {{Pin::Opacity, 0.25f}});
    // An opacity of 0.25 stops a quarter of the light.
    EXPECT_THAT(irradianceFrom(scene), isGrey(0.75f * open, 0.02f));
    set(blocker->inputNodeIx(1), {{Pin::ShadowVisibility, false}});
    EXPECT_THAT(irradianceFrom(scene), isGrey(open, 0.02f));
}

TEST_F(RenderLighting, GlassReflectsByFresnelAndAbsorbsByDepth)
{
    ApiNode* glass =
        make(Type::SpecularMaterial, {{Pin::Reflection, 1.0f}, {Pin::Transmission, 0.0f}, {Pin::Ior, 1.5f}});
    set(environment, {{Pin::Texture, 1.0f}});
    show(ball(glass));
    // At normal incidence the share is ((1.5 - 1) / (1.5 + 1)) squared, which is 0.04, of a sky of
    // 1.
    EXPECT_THAT(centre(), isGrey(0.04f));

    ApiNode* medium = make(Type::AbsorptionMedium, {{Pin::Absorption, Float3{1, 0.5f, 0}}, {Pin::Density, 2.0f}});
    set(glass, {{Pin::Reflection, 0.0f}, {Pin::Transmission, 1.0f}, {Pin::Medium, medium}});
    // The absorption colour is what remains: a channel loses (1 - colour) * density per unit of
    // length. Over the unit path through the middle of the ball, the exponents are 0, 1 and 2.
    EXPECT_THAT(centre(), isColor(1, std::exp(-1.0f), std::exp(-2.0f), 0.005f));
}

TEST_F(RenderLighting, AGlassBallTurnsThePictureBehindItAround)
{
    set(environment, {{Pin::Texture, make(Type::SawWaveTexture)}});
    set(camera, {{Pin::Position, Float3{0, 0, 10}}, {Pin::Fov, 3.0f}});
    setResolution(2, 1);
    const Picture direct = render();
    show(ball(make(Type::SpecularMaterial, {{Pin::Reflection, 0.0f}, {Pin::Transmission, 1.0f}})));
    const Picture refracted = render();
    EXPECT_LT(direct.at(0, 0).x, direct.at(1, 0).x);
    EXPECT_GT(refracted.at(0, 0).x, refracted.at(1, 0).x + 0.05f);
}

TEST_F(RenderLighting, CombinedMaterialsWeighTheirParts)
{
    ApiNode* red = diffuse(Float3{1, 0, 0});
    ApiNode* green = diffuse(Float3{0, 1, 0});
    ApiNode* blueLayer = make(Type::DiffuseLayer, {{Pin::Diffuse, Float3{0, 0, 1}}, {Pin::Opacity, 0.5f}});
    ApiNode* mix = make(Type::MixMaterial, {{Pin::Material1, red}, {Pin::Material2, green}, {Pin::Amount, 0.25f}});
    // The amount is the share of the second material.
    EXPECT_THAT(previewOf(mix, 2, 2).mean(), isColor(0.75f, 0.25f, 0, 0.02f));

    ApiNode* composite = make(Type::CompositeMaterial);
    composite->set(Attr::MaterialCount, 2);
    composite->connectToIx(1, red);
    composite->connectToIx(3, green);
    // Index 4 is the mask of the material at index 3. It lies over the first one with 0.75.
    composite->createInternalIx(4, Type::FloatTexture)->set(Attr::Value, 0.75f);
    EXPECT_THAT(previewOf(composite, 2, 2).mean(), isColor(0.25f, 0.75f, 0, 0.02f));

    ApiNode* layered = make(Type::LayeredMaterial, {{Pin::Material1, mix}});
    layered->set(Attr::PinCount, 1);
    layered->connectToIx(1, blueLayer);
    // The layer covers half of the mix, so 0.75 and 0.25 are halved and blue gets 0.5.
    EXPECT_THAT(previewOf(layered, 2, 2).mean(), isColor(0.375f, 0.125f, 0.5f, 0.02f));

    set(red, {{Pin::MaterialLayer, make(Type::SpecularLayer, {{Pin::Ior, 1.5f}})}});
    // The layer reflects 0.04 of white light on top. Red stays at 1, since 0.96 of it comes
    // through and 0.04 is added.
    EXPECT_THAT(previewOf(red, 2, 2).mean(), isColor(1, 0.04f, 0.04f, 0.01f));
}

TEST_F(RenderLighting, TheSunStandsWhereThePlaceAndTheTimePutIt)
{
    ApiNode* place = make(Type::DaylightSystem, {{Pin::Latitude, 50.7667f},
                                                 {Pin::Longitude, 4.4667f},
                                                 {Pin::Month, 3},
                                                 {Pin::Day, 1},
                                                 {Pin::Hour, 15.0f},
                                                 {Pin::GmtOffset, 1}});
    ApiNode* daylight = make(Type::DaylightEnvironment, {{Pin::SunDirection, place}});
    set(target, {{Pin::Environment, daylight}});
    // By the almanac, 25.7 degrees high at an azimuth of 214.9.
    set(camera, {{Pin::Position, Float3{}}, {Pin::Target, Float3{-0.516f, 0.433f, 0.739f}}});
    // The view is so narrow that the sun is hit only if its direction is right. Up is +Y, north is
    // -Z and east is +X.
    EXPECT_GT(centre().x, 1000);
    set(daylight, {{Pin::NorthOffset, 0.5f}});
    // The offset turns the sun out of the view, and plain blue sky remains.
    const Pixel sky = centre();
    EXPECT_LT(sky.z, 1);
    EXPECT_GT(sky.z, 2 * sky.x);
}

TEST_F(RenderLighting, SunlightFollowsTheCosineWhateverTheSunsSize)
{
    ApiNode* daylight = make(Type::DaylightEnvironment);
    set(target, {{Pin::Environment, daylight}});
    const auto sunlight = [&](const Float3& direction, float size) {
        set(daylight, {{Pin::SunDirection, direction}, {Pin::SunSize, size}, {Pin::SunIntensity, 0.0f}});
        // The sky also lights the floor, so it is measured without the sun and subtracted.
        const float skyAlone = irradianceFrom(nullptr).y;
        set(daylight, {{Pin::SunIntensity, 1.0f}});
        return irradianceFrom(nullptr).y - skyAlone;
    };
    const float facing = sunlight({0, 0.6f, 0.8f}, 1);
    EXPECT_GT(facing, 1);
    // The floor faces +Z, so the cosine is the z component, 0.4 against 0.8. Both directions have
    // the same height of 0.6, so that only the angle to the floor differs.
    EXPECT_NEAR(sunlight({0.8f * std::sqrt(0.75f), 0.6f, 0.4f}, 1) / facing, 0.5f, 0.01f);
    EXPECT_NEAR(sunlight({0, 0.6f, 0.8f}, 20) / facing, 1, 0.02f);
}

TEST_F(RenderLighting, TintedGlassCastsATintedShadow)
{
    ApiNode* daylight = make(Type::DaylightEnvironment, {{Pin::SunDirection, Float3{0, 0.6f, 0.8f}}});
    set(target, {{Pin::Environment, daylight}});
    const auto sunlight = [&](float density) {
        ApiNode* medium = make(Type::AbsorptionMedium, {{Pin::Absorption, Float3{1, 0, 0}}, {Pin::Density, density}});
        // The ball sits at five times the sun's direction, right between the sun and the floor.
        ApiNode* glass =
            moved(ball(make(Type::SpecularMaterial, {{Pin::Transmission, 1.0f}, {Pin::Medium, medium}})), 0, 3, 4);
        set(daylight, {{Pin::SunIntensity, 0.0f}});
        const float skyAlone = irradianceFrom(glass).y;
        set(daylight, {{Pin::SunIntensity, 1.0f}});
        return irradianceFrom(glass).y - skyAlone;
    };
    // The ratio cancels what the glass itself reflects or bends away, and leaves the absorption of
    // the green channel over a path of 1.
    EXPECT_NEAR(sunlight(1) / sunlight(0), std::exp(-1.0f), 0.02f);
}

TEST_F(RenderLighting, WhatIsNotShadedIsNeutralAndNamedOnce)
{
    set(environment, {{Pin::Texture, 1.0f}});
    show(quad(diffuse(make(Type::OslTexture))));
    // The first picture is thrown away. The second render shows that the message is not repeated,
    // as the log must hold exactly one entry.
    render();
    EXPECT_THAT(render().at(4, 4), isGrey(0.5f));
    EXPECT_THAT(control::takeLog(), testing::ElementsAre(testing::HasSubstr("OslTexture")));
}

} // namespace
