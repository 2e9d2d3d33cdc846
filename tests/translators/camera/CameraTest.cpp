// The camera's frame, its time samples, its links and its failures.
#include "translators/camera/CameraFixture.h"

using namespace Vantor;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using testing::StartsWith;

namespace {

using Floats = std::vector<float>;

// The tolerance is absolute, for values that went through matrices and angles.
auto isNear(const Floats& expected)
{
    return Pointwise(FloatNear(1e-4f), expected);
}

class Camera : public CameraFixture {
protected:
    static Floats vectorOn(PinId pin)
    {
        const Vec3<float> value = camera().getPinFloat3(pin);
        return {value.x, value.y, value.z};
    }
};

TEST_F(Camera, IsScaledToMetresAndRendersAlthoughHidden)
{
    // The pivot is put back to the origin, because a new group has it at the centre of its
    // children and would turn the camera on the spot.
    mel("group -name rig shot; xform -pivots 0 0 0 rig; setAttr rig.rotateY 90; setAttr rig.scale 3 3 3; hide rig;"
        "setAttr vantorSettings.ScaleFactor 0.01; setAttr shot.vntFocalDepth 250; setAttr shot.farClipPlane 500");
    startIpr();
    // The camera stands at z = 10. The rig scales that to 30 and turns it onto the x axis, and the
    // scene scale of 0.01 makes it 0.3.
    EXPECT_THAT(vectorOn(Pin::Position), isNear({0.3, 0, 0}));
    // The target lies one unit ahead of the position, 0.3 - 1 = -0.7, whatever the scales are.
    EXPECT_THAT(vectorOn(Pin::Target), isNear({-0.7, 0, 0}));
    EXPECT_THAT(vectorOn(Pin::Up), isNear({0, 1, 0}));
    EXPECT_FLOAT_EQ(camera().getPinFloat(Pin::FocalDepth), 2.5f);
    EXPECT_FLOAT_EQ(camera().getPinFloat(Pin::NearClip), 0.001f);
    EXPECT_FLOAT_EQ(camera().getPinFloat(Pin::FarClip), 5.0f);
}

TEST_F(Camera, FollowsAMoveWithoutWaitingForIdleTime)
{
    startIpr();
    // Uses mel and not edit, so the new position has to arrive during the command itself.
    mel("setAttr shot.translateX 4");
    EXPECT_THAT(vectorOn(Pin::Position), isNear({4, 0, 10}));

    edit("stopIprRendering renderView; setAttr shot.translateX 5");
    // Once the render is stopped, the engine's camera keeps its last position until the next
    // start.
    EXPECT_THAT(vectorOn(Pin::Position), isNear({4, 0, 10}));
    startIpr();
    EXPECT_THAT(vectorOn(Pin::Position), isNear({5, 0, 10}));
}

TEST_F(Camera, FollowsANewParentANewNameAndTheSceneScale)
{
    mel("createNode transform -name rig");
    startIpr();
    edit("parent shot rig; rename shotShape lens");
    // Moves the new parent, not the camera, so the camera must be listening to the transform it
    // was put under during the render.
    edit("setAttr rig.translateX 3");
    EXPECT_THAT(vectorOn(Pin::Position), isNear({3, 0, 10}));
    EXPECT_EQ(camera().name(), "lens");
    edit("setAttr vantorSettings.ScaleFactor 0.5");
    EXPECT_THAT(vectorOn(Pin::Position), isNear({1.5, 0, 5}));
}

TEST_F(Camera, SendsEverySampleOfTheShutter)
{
    // A shutter of a full frame with one sample per frame spans frames 1 to 2, where each ramp has
    // its two keys.
    mel(R"(setAttr vantorSettings.vntShutterPercent 100; setAttr shot.vntSampPerFrame 1; setAttr shot.vntAnimData 2;
           proc ramp(string $plug, float $first, float $second) {
               setKeyframe -time 1 -value $first -outTangentType linear $plug;
               setKeyframe -time 2 -value $second -inTangentType linear $plug;
           }
           ramp shot.translateX 0 6;
           ramp shotShape.focalLength 12.7 21.99705;
           ramp shotShape.vntBokehSideCnt 4 8;
           ramp shotShape.vntAutoFocus 1 0;
           currentTime 1;)");
    startIpr();
    // With fewer than two samples the result is empty, so the comparison fails and nothing is read
    // past the end.
    const auto ends = [](PinId pin) {
        const auto samples = camera().inputNode(pin)->getElements<Vec3<float>>(Attr::Value);
        return samples.size() < 2 ? Floats{} : Floats{samples[0].x, samples[1].x};
    };
    EXPECT_THAT(ends(Pin::Position), isNear({0, 6}));
    // The film is 25.4 mm wide, so a focal length of 12.7 mm gives 2 * atan(1) = 90 degrees, and
    // 21.997 mm gives 60.
    EXPECT_THAT(ends(Pin::Fov), isNear({90, 60}));
    EXPECT_EQ(camera().inputNode(Pin::BokehSideCount)->getElements<Vec3<int>>(Attr::Value).at(1).x, 8);
    EXPECT_TRUE(camera().inputNode(Pin::Autofocus)->isAnimated(Attr::Value));
    // Reading the later samples must not leave the scene at another frame.
    EXPECT_EQ(melNumber("currentTime -query"), 1);
}

TEST_F(Camera, OrthographicClosesOnlyTheThinLens)
{
    mel("setAttr shot.orthographic 1; setAttr shot.vntAperture 3; setAttr shot.vntUnivCamMode 4");
    startIpr();
    EXPECT_EQ(camera().getPinFloat(Pin::Aperture), 0);
    edit("setAttr shot.vntCamType 5");
    EXPECT_EQ(camera().getPinFloat(Pin::Aperture), 3);
    // An orthographic view overrides the chosen mode 4 with 2, a number the attribute's menu does
    // not offer.
    EXPECT_EQ(camera().getPinInt(Pin::Mode), 2);
}

TEST_F(Camera, LinksItsTexturesOnlyWhileTheyAreConnected)
{
    mel("setAttr shot.vntCamType 5; createNode vantorChecksTexture -name checks");
    startIpr();
    // These two attributes carry no number to compare, so their pins are checked here by the node
    // linked to them.
    for (const auto& [name, pin] : {std::pair{"vntUnivDistortionTex", 540}, {"vntUnivCustomAperture", 552}}) {
        edit(std::string("connectAttr checks.outTex shotShape.") + name);
        EXPECT_EQ(camera().inputNode(static_cast<PinId>(pin)), &engineNode("checks"));
        edit(std::string("disconnectAttr checks.outTex shotShape.") + name);
        EXPECT_FALSE(camera().inputNode(static_cast<PinId>(pin)));
    }
    edit("connectAttr checks.outTex shotShape.vntUnivDistortionTex");
    edit("delete checks");
    // Changes something else on the camera after the texture is gone, so that an update runs and
    // would bring back a stale link.
    edit("setAttr shot.vntAperture 2");
    EXPECT_FALSE(camera().inputNode(Pin::DistortionTexture));
}

// Only the red cube is selected. The camera is not, yet it must still supply the view.
TEST_F(Camera, ShowsTheSelectedObjectsAlsoWhenItIsNotSelected)
{
    addCube("kept", "1 0 0", -5);
    addCube("left", "0 1 0", 5);
    mel("setAttr vantorSettings.RenderSelectedOnly 1; select kept");
    host::control::pumpIdle(); // so that the new objects are no longer news when the render starts
    const Picture picture = startIpr();
    EXPECT_EQ(picture.hueAt(8, 12), "red");
    EXPECT_EQ(picture.hueAt(24, 12), "grey");
}

TEST_F(Camera, OverridesTheTargetsInputsLive)
{
    const std::tuple<std::string, std::string, std::string, PinId> overrides[] = {
        {"vantorKernel", "outKernel", "vntKernel", Pin::Kernel},
        {"vantorPasses", "outPasses", "vntPasses", Pin::RenderPasses},
        {"vantorImager", "outImager", "vntImager", Pin::Imager},
        {"vantorPostProcessor", "outPostProc", "vntPostProcessor", Pin::PostProcessor},
        {"vantorSunSky", "outEnv", "vntEnvironment", Pin::Environment},
        {"vantorSunSky", "outEnv", "vntVisEnvironment", Pin::VisibleEnvironment},
        {"vantorRenderLayer", "outLayer", "vntRenderLayer", Pin::RenderLayer},
    };
    startIpr();
    for (const auto& [type, output, attribute, pin] : overrides) {
        SCOPED_TRACE(attribute);
        // Remembered before connecting, because a disconnected override has to give way to this
        // very node.
        const ApiNode* sceneWide = target().inputNode(pin);
        const std::string node = melString("createNode " + type);
        const std::string plugs = node + "." + output + " shotShape." + attribute;
        edit("connectAttr " + plugs);
        EXPECT_EQ(target().inputNode(pin), &engineNode(node));
        edit("disconnectAttr " + plugs);
        EXPECT_EQ(target().inputNode(pin), sceneWide);
    }
}

using CameraInBatch = BatchRenderingFixture;

// Opening builds the target before any camera is chosen, and a batch render has no idle time to build it again.
TEST_F(CameraInBatch, OverridesHoldInTheFirstFrameOfAnOpenedScene)
{
    const std::string file = '"' + tempPath("sky.ma") + '"';
    // The blue sky is connected to the camera alone, so a blue centre shows that its override was
    // used.
    mel("createNode vantorSunSky -name sky; connectAttr sky.outEnv shotShape.vntEnvironment;"
        "vantor -tcp sky.Texture 0 0 1; file -rename " +
        file + "; file -save -type mayaAscii; file -open " + file);
    renderBatch();
    EXPECT_EQ(readPicture(imagePath(imageFiles().at(0))).centreHue(), "blue");
}

TEST_F(Camera, RefusesAFilmFitOrKindThatDoesNotExistAndKeepsItsView)
{
    mel("createNode transform -name knob");
    startIpr();
    // The second is at a frame far on, which is written out in full.
    for (const auto& [value, frame] : {std::pair<std::string, std::string>("-1", "1"), {"6", "20000000000"}}) {
        // The value comes in through a connection, since setting an enum directly to a number it
        // does not have would be refused by Maya. The frame is set first because the message
        // quotes it.
        edit("currentTime " + frame + "; setAttr knob.tx " + value + "; connectAttr knob.tx shotShape.filmFit");
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith(R"(Vantor: Wrong value of "filmFit" plug of camera: )"
                                                         R"("shotShape" (frame: )" +
                                                         frame + "): ")));
        // The attribute gets a legal value again after disconnecting, so that the next error comes
        // from the camera type alone.
        edit("disconnectAttr knob.tx shotShape.filmFit; setAttr shotShape.filmFit 1");

        edit("connectAttr knob.tx shotShape.vntCamType");
        EXPECT_THAT(takeErrors(), ElementsAre(R"(Vantor: Error reading camera type for camera "shotShape")"));
        // The engine still has the field of view from before the bad values.
        EXPECT_FLOAT_EQ(camera().getPinFloat(Pin::Fov), 90);
        edit("disconnectAttr knob.tx shotShape.vntCamType; setAttr shotShape.vntCamType 0");
    }
}

TEST_F(Camera, ReportsAnEngineNodeThatCannotBeMade)
{
    startIpr();
    // Set only after the start, so the first camera exists and the change of kind is what needs a
    // new node.
    engine::control::setFailures({.nodeCreation = {Type::PanoramicCamera}});
    edit("setAttr shot.vntCamType 1");
    EXPECT_THAT(takeErrors(), ElementsAre(R"(Vantor: Error creating Vantor panoramic camera: "shotShape")"));
}

} // namespace
