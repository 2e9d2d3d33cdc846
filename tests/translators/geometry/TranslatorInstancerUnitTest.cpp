/*
 * Translates Maya instancers fed by particles and walks the engine graph that results. The output
 * node of an instancer leads to a geometry group, whose pins hold a scatter for a shape and its
 * material; a scatter holds the matrices and ids and leads on to the geometry and its materials.
 * The helpers of the fixture follow exactly that path, so the tests can state plain X positions
 * and pin names. A load builds the scene and its graph, and later edits must bring the graph up to
 * date, at times after a dgdirty that forces a new translation. Injected faults and refused node
 * types cover the error messages.
 */
#include "support/InstancerScript.h"
#include "support/ReachedScene.h"
#include "support/RenderingFixture.h"
#include "support/TranslationFixture.h"

#include <maya/MFnInstancer.h>

using namespace InstancerScript;
using namespace Vantor;
using host::control::injectFault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// A white cube with a material and shading group of its own, which the tests address by the cube's
// name, as in aMaterial and aSG.
std::string cube(const std::string& name)
{
    return RenderingSteps::cubeScript(name, "1 1 1");
}

// Velocity is per second: 24 units at 24 frames a second move a particle by 1 a frame. The leading
// 3 is the number of vectors.
const std::string kMoveOneEachFrame = vectors("velocity0", "3 24 0 0 24 0 0 24 0 0");

class Instancer : public TranslationFixture {
protected:
    // Null when the instancer has nothing to show, so a test that expects a graph must have one
    // before it calls the helpers below.
    static ApiNode* group() { return translated("copies")->inputNodeIx(0); }
    static ApiNode* scatter(unsigned index) { return group()->inputNodeIx(index); }
    static std::vector<int> ids(unsigned index = 0) { return elements<int>(scatter(index), 279); }
    // One list for all instances, with the samples of an instance side by side: the entry for slot
    // s and sample k is at s * samples + k. Two instances at two samples read as 10, 11, 20, 21.
    static std::vector<Matrix<float>> matrices(unsigned index = 0)
    {
        return elements<Matrix<float>>(scatter(index), 170);
    }

    /// Along X. An absent instance is at 0.
    static std::vector<float> places(unsigned index = 0)
    {
        std::vector<float> result;
        for (const Matrix<float>& matrix : matrices(index))
            result.push_back(matrix.m[0][3]);
        return result;
    }

    /// What is on each pin of a scatter's material map.
    static Strings materials(unsigned index = 0)
    {
        const ApiNode* map = input(scatter(index), 59);
        Strings names;
        // Pin 0 leads to the geometry, so the material pins start at 1. An empty one is still
        // listed, as "m0=", because the tests count on its being there.
        for (unsigned pin = 1; pin < map->pinCount(); ++pin) {
            const ApiNode* material = map->inputNodeIx(pin, true);
            names.push_back(map->pinNameIx(pin) + "=" + (material ? material->name() : ""));
        }
        return names;
    }

    // Where Maya itself has the first instance at this moment, which shows whether the particles
    // were put back after sampling. Maya multiplies row vectors and so keeps the translation in
    // row 3, unlike the last column of the engine's matrices. There must be at least one instance.
    static double mayasFirstPlace()
    {
        MDagPathArray paths;
        MMatrixArray all;
        MIntArray starts, indices;
        MFnInstancer(nodeNamed("copies")).allInstances(paths, all, starts, indices);
        return all[0](3, 0);
    }
};

TEST_F(Instancer, AnInstanceIsItsInputsMatrixThenItsParticles)
{
    load(cube("a") + "setAttr a.t 1 0 0;" + instancerOf("a", 1) +
         R"(addAttr -ln turnPP0 -dt "vectorArray" dots; addAttr -ln sizePP0 -dt "vectorArray" dots;
            setAttr dots.idt[0].iam -type "stringArray" 4 "rotation" "turnPP" "scale" "sizePP";)" +
         vectors("turnPP0", "1 0 0 90") + vectors("sizePP0", "1 2 3 4"));
    // The input's own shift (1, 0, 0) is scaled by 2, turned by 90 degrees to (0, 2, 0) and then
    // moved by the particle's 10 along X, which gives (10, 2, 0). With the particle applied first,
    // the last column would differ.
    const Matrix<float> expected{{{0, -3, 0, 10}, {2, 0, 0, 2}, {0, 0, 4, 0}}};
    for (unsigned row = 0; row < 3; ++row)
        EXPECT_THAT(matrices().at(0).m[row], testing::Pointwise(testing::FloatNear(1e-6), expected.m[row]));
    EXPECT_THAT(materials(), ElementsAre("m0=aMaterial"));
    EXPECT_EQ(input(input(scatter(0), 59)->inputNodeIx(0, true), 59), translated("aShape"));

    const std::size_t items = engine::control::liveItemCount();
    edit("setAttr a.ty 1");
    // The input's point is now (1, 1, 0): scaled by 2 and 3 it is (2, 3, 0), turned (-3, 2, 0),
    // and 10 - 3 makes 7.
    EXPECT_THAT(places(), ElementsAre(7));
    EXPECT_EQ(engine::control::liveItemCount(), items) << "the former nodes are gone";
}

TEST_F(Instancer, InstancesFollowTheMaterialOfTheirShape)
{
    // The cube hangs one level below the input, and no dgdirty follows, so the instancer has to
    // notice by itself that a shape further down got another shading group or another shader.
    load(cube("a") + "group -n inputs a;" + instancerOf("inputs", 1) + R"(
        createNode vantorDiffuseMaterial -n first; createNode vantorDiffuseMaterial -n second;
        sets -renderable true -noSurfaceShader true -empty -name other;
        connectAttr first.outColor other.surfaceShader;)");
    edit("sets -edit -forceElement other a");
    EXPECT_THAT(materials(), ElementsAre("m0=first"));
    edit("connectAttr -f second.outColor other.surfaceShader");
    EXPECT_THAT(materials(), ElementsAre("m0=second"));
}

TEST_F(Instancer, AZUpSceneIsTurnedOnce)
{
    load("upAxis -ax z;" + cube("a") + instancerOf("a", 1) + vectors("position0", "1 0 0 5"));
    // At the top level the particle at Z = 5 is turned to Y = 5. Below a group it must stay at Z =
    // 5, or the group would turn it a second time.
    EXPECT_EQ(matrices().at(0).m[1][3], 5);
    edit("group copies");
    EXPECT_EQ(matrices().at(0).m[2][3], 5) << "the group's placement turns it";
}

TEST_F(Instancer, ParticlesThatAreBornAndDieKeepTheSlotsOfTheirIds)
{
    // Id 3 dies after frame 1, id 0 lives throughout, id 4 is born after frame 2.
    load(cube("a") + instancerOf("a", 3) + kMoveOneEachFrame + numbers("particleId0", "3 3 0 4") +
             numbers("birthTime0", "3 0 0 (3 / 24.0)") + "addAttr -ln lifespanPP0 -dt \"doubleArray\" dots;" +
             numbers("lifespanPP0", "3 0.06 1 1"),
         3);
    // Five slots, for the ids 0 to 4, with three samples each. A lifespan of 0.06 s is 1.44
    // frames, so id 3 has just its 10 at frame 1; a birth at 3 / 24 s is frame 3, so id 4 has just
    // its 30 there. Slots 1 and 2 belong to no particle and stay empty, which keeps an instance in
    // the same slot at every sample.
    EXPECT_THAT(places(), ElementsAre(20, 21, 22, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 30));
    EXPECT_THAT(ids(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4));
    // Entry 10 is slot 3 at the second sample (3 * 3 + 1), after the particle's death: a zero
    // matrix, which collapses the instance to nothing.
    EXPECT_EQ(matrices()[10], Matrix<float>{});
}

TEST_F(Instancer, TheSampleAtTheCurrentFrameIsItsOwnAndTheParticlesArePutBack)
{
    load("currentTime 2;" + cube("a") + instancerOf("a", 1) + kMoveOneEachFrame);
    // The span reaches one frame to each side of the current frame 2, so the samples before and
    // after need the particles moved away from where Maya has them.
    NodeVantorSettings::m_Settings.spanStartFrame = 1;
    NodeVantorSettings::m_Settings.spanEndFrame = 3;
    edit("dgdirty copies.inputPoints");
    EXPECT_THAT(places(), ElementsAre(10, 11, 12));
    // Maya is still at frame 2, where the first particle stands at 11. A 10 or 12 would mean that
    // the sampling left the particles at another frame.
    EXPECT_EQ(mayasFirstPlace(), 11);

    injectFault({.call = "MFnParticleSystem::particleIds"});
    edit("dgdirty copies.inputPoints");
    EXPECT_THAT(takeErrors(),
                ElementsAre(R"(Vantor: Unexpected eror, wrong particle IDs data in instancer "copies" (frame 1))"));
    // The failure strikes at the first sample, with the particles already moved, and they still
    // have to come back.
    EXPECT_EQ(mayasFirstPlace(), 11);

    load("currentTime 20000000000");
    injectFault({.call = "MFnParticleSystem::particleIds"});
    edit("dgdirty copies.inputPoints");
    EXPECT_THAT(takeErrors(), ElementsAre(R"(Vantor: Unexpected eror, wrong particle IDs data in instancer "copies" )"
                                          "(frame 20000000000)"));
}

TEST_F(Instancer, OtherPointsAreNumberedAndSampledByMovingTime)
{
    // The relay passes the points on through an attribute of its own, so the instancer isn't fed
    // by the particle system directly. The ids 7 and 5 then play no part: the instances are
    // numbered 0 and 1 in the order they come.
    load(cube("a") + instancerOf("a", 2) + kMoveOneEachFrame + numbers("particleId0", "2 7 5") +
             R"(createNode transform -n relay; addAttr -ln points -dt "genericArray" relay;
                connectAttr dots.idt[0].ipd relay.points; connectAttr -f relay.points copies.inputPoints)",
         2);
    EXPECT_THAT(places(), ElementsAre(10, 11, 20, 21));
    EXPECT_THAT(ids(), ElementsAre(0, 0, 1, 1));
    // Sampling here shifts Maya's own time to frame 2, so it has to be set back to frame 1.
    EXPECT_EQ(melNumber("currentTime -q"), 1);

    // A frame far on is written out in full.
    const std::tuple<const char*, const char*, double> spans[] = {{"1", "2", 1}, {"20000000000", "20000000001", 2e10}};
    for (const auto& [first, second, time] : spans) {
        load(std::string("currentTime ") + first, 2);
        // One call is let through, so the failure falls on the second sample. The message must
        // name that frame, and the time must return to the first one even so.
        injectFault({.call = "MFnInstancer::allInstances", .skip = 1});
        edit("dgdirty copies.inputPoints");
        EXPECT_THAT(takeErrors(),
                    ElementsAre(std::string(R"(Vantor: Error getting input geometry for instancer )") +
                                R"("copies" (frame )" + second + "): (kFailure): Unexpected Internal Failure"));
        EXPECT_EQ(melNumber("currentTime -q"), time);
    }
}

TEST_F(Instancer, EveryShapeOfEveryInputGetsAScatter)
{
    load(cube("a") + cube("b") + "instance -n twin b; setAttr twin.tx 1; createNode locator -n mark;" +
         "group -n pair b twin locator1;" + instancerOf("a", 2) +
         R"(connectAttr pair.matrix copies.inputHierarchy[7]; connectAttr a.matrix copies.inputHierarchy[9];
            addAttr -ln kindPP0 -dt "doubleArray" dots;
            setAttr dots.idt[0].iam -type "stringArray" 2 "objectIndex" "kindPP";)" +
         numbers("kindPP0", "2 0 1"));
    // One scatter each for a, b and twin. The second connection of a adds none, and neither does
    // the locator.
    ASSERT_EQ(group()->pinCount(), 3u);
    EXPECT_THAT(places(0), ElementsAre(10, 0));
    // An objectIndex of 1 means the second connected input, although that one sits at index 7. The
    // first particle picked a, so slot 0 is empty here, and twin stands 1 further than b.
    EXPECT_THAT(places(1), ElementsAre(0, 20));
    EXPECT_THAT(places(2), ElementsAre(0, 21));
}

TEST_F(Instancer, AShapeBelowATransformWithAShapeOfItsOwnIsInstancedToo)
{
    // The walk must not stop at a, which has a shape of its own: b hangs below it, shifted by 1,
    // and needs its own scatter at 11 and 21.
    load(cube("a") + cube("b") + "parent b a; setAttr b.tx 1;" + instancerOf("a", 2));
    ASSERT_EQ(group()->pinCount(), 2u);
    EXPECT_THAT(places(0), ElementsAre(10, 20));
    EXPECT_THAT(places(1), ElementsAre(11, 21));
}

TEST_F(Instancer, AHiddenOriginalShapeIsNotInstanced)
{
    // As a skinned mesh has it: the original stays in the shading group, and feeds the deformer.
    load(cube("a") + "createNode mesh -n aShapeOrig -p a; setAttr aShapeOrig.intermediateObject 1;" +
         "connectAttr polyCube1.output aShapeOrig.inMesh; sets -e -fe aSG aShapeOrig;" + instancerOf("a", 2));
    ASSERT_EQ(group()->pinCount(), 1u);
    EXPECT_THAT(places(0), ElementsAre(10, 20));
}

TEST_F(Instancer, AShapeOfAKindThatIsNotInstancedIsLeftOutAndTheRestIsInstanced)
{
    const std::string stroke = "createNode transform -n brush; createNode stroke -n brushShape -p brush;";
    // Each input has one shape that can be instanced and one that can't, in varying places: on the
    // input itself, further down, or beside the other. The inputs have different names because the
    // cases share one scene.
    const struct {
        std::string scene, input, leftOut;
    } cases[] = {
        {stroke + "createNode transform -n fog -p brush; createNode vantorVolume -n fogShape -p fog;", "brush",
         "|brush|brushShape"},
        {cube("b") + "createNode transform -n quill -p b; createNode stroke -n quillShape -p quill;", "b",
         "|b|quill|quillShape"},
        {cube("c") + "createNode transform -n eye; createNode camera -n eyeShape -p eye; group -n rig eye c;", "rig",
         "|rig|eye|eyeShape"},
        {cube("d") + "createNode transform -n smoke -p d; createNode fluidShape -n smokeShape -p smoke;", "d",
         "|d|smoke|smokeShape"},
    };
    const auto warning = [](const std::string& instancer, const std::string& shape) {
        return "Vantor: Instancer \"|" + instancer + "\" leaves out \"" + shape +
               "\": a shape of this kind is not instanced";
    };
    // Other warnings may come up for these nodes, so just those about left-out shapes are kept.
    // Taking them also empties the list for the next check.
    const auto leftOutWarnings = [this] {
        Strings warnings = takeWarnings();
        std::erase_if(warnings, [](const std::string& text) { return text.find(" leaves out ") == text.npos; });
        return warnings;
    };
    for (const auto& [scene, input, leftOut] : cases) {
        load(scene + instancerOf(input, 2));
        ASSERT_EQ(group()->pinCount(), 1u) << scene;
        EXPECT_THAT(places(0), ElementsAre(10, 20)) << scene;
        EXPECT_THAT(leftOutWarnings(), ElementsAre(warning("copies", leftOut))) << scene;

        // A new load and a new number of samples translate the instancer again, yet the user has
        // already been told.
        load();
        edit("setAttr copies.vntSampPerFrame 2");
        EXPECT_THAT(places(0), ElementsAre(10, 10, 20, 20)) << scene;
        EXPECT_THAT(leftOutWarnings(), IsEmpty()) << "once for each instancer and shape";
        // A second instancer with the same input has to report the shape under its own name, since
        // the warning is remembered for the pair.
        edit("createNode instancer -n again; connectAttr dots.instanceData[0].instancePointData again.inputPoints;"
             "connectAttr " +
             input + ".matrix again.inputHierarchy[0]");
        EXPECT_THAT(leftOutWarnings(), ElementsAre(warning("again", leftOut))) << scene;
        // The next case builds its own instancer and particles under the same names.
        mel("delete dots copies again");
    }
}

TEST_F(Instancer, ALightIsInstancedWithoutAMap)
{
    load("createNode transform -n lamp; createNode vantorLight -n bulb -p lamp;" + instancerOf("lamp", 2));
    EXPECT_THAT(places(), ElementsAre(10, 20));
    // Here pin 0 leads straight to the light's engine node, whereas for a mesh it leads to a node
    // whose own input is the shape.
    EXPECT_EQ(input(scatter(0), 59)->inputNodeIx(0), NodeVantorBase::of(nodeNamed("bulb"))->getOutNode());
}

// A new shape kind gives the locator an engine node of another type in place of the one that the instancer linked.
TEST_F(Instancer, ALocatorThatGetsAnotherKindOfEngineNodeIsInstancedAsItsNewOne)
{
    load("createNode transform -n lamp; createNode vantorLight -n bulb -p lamp; setAttr bulb.Geometry 1;"
         "createNode transform -n cloud; createNode vantorVolume -n fog -p cloud;" +
         instancerOf("lamp", 2) + "connectAttr cloud.matrix copies.inputHierarchy[1]");
    struct Edit {
        const char* change;
        NodeType light, volume;
    };
    // The edits build on one another, so a row also repeats the type that the other locator got
    // before: the spot light is still one while the volume changes.
    const Edit edits[] = {
        {"setAttr bulb.Geometry 0", Type::SphereLight, Type::Volume},
        {"setAttr bulb.Geometry 2", Type::SpotLight, Type::Volume},
        {"setAttr fog.vntVdbType 1", Type::SpotLight, Type::SdfVolume},
        {"setAttr bulb.Geometry 1", Type::QuadLight, Type::SdfVolume},
    };
    const auto shown = [](unsigned index) {
        const ApiNode* locator = input(scatter(index), 59)->inputNodeIx(0);
        return locator ? locator->type() : Type::None;
    };
    for (const auto& [change, light, volume] : edits) {
        edit(change);
        EXPECT_EQ(shown(0), light) << change;
        EXPECT_EQ(shown(1), volume) << change;
        EXPECT_THAT(places(0), ElementsAre(10, 20)) << change;
    }
}

// Maya dirties nothing of an instancer whose input gains or loses a shape below it.
TEST_F(Instancer, AShapeThatComesOrGoesBelowTheInputIsInstancedOrNoLonger)
{
    load("createNode transform -n grp;" + cube("a") + "parent -r a grp;" + cube("b") + instancerOf("grp", 2));
    // Counts the scatters that show both instances. A pin may be empty, so the scatter is tested
    // before its places are read.
    const auto shown = [] {
        unsigned count = 0;
        for (unsigned index = 0; index < group()->pinCount(); ++index)
            count += scatter(index) && places(index) == std::vector<float>{10, 20};
        return count;
    };
    ASSERT_EQ(shown(), 1u);
    // The rows build on one another. Two lights below lamp count separately, and deleting lamp
    // takes both away, so the count falls from 3 to 1.
    const struct {
        const char* change;
        unsigned shapes;
    } edits[] = {
        {"parent -r b grp", 2},
        {"parent -w b", 1},
        {"createNode transform -n lamp -p grp; createNode vantorLight -n bulb -p lamp", 2},
        {"createNode vantorLight -n bulb2 -p lamp", 3},
        {"delete lamp", 1},
    };
    for (const auto& [change, shapes] : edits) {
        edit(change);
        EXPECT_EQ(shown(), shapes) << change;
    }
}

// An instance is placed by the whole path of its input: a new parent of the input moves it, which Maya doesn't tell the
// instancer.
TEST_F(Instancer, AnInputThatGetsAnotherParentTakesItsInstancesAlong)
{
    // Parenting with -r keeps the cube's local matrix, so below g it really moves by 5, and the
    // instances go from 10 and 20 to 15 and 25.
    load(cube("a") + instancerOf("a", 2) + "group -em -n g; setAttr g.tx 5");
    edit("parent -r a g");
    EXPECT_THAT(places(), ElementsAre(15, 25));
    edit("parent -w -r a");
    EXPECT_THAT(places(), ElementsAre(10, 20));
}

// A light made during a render is linked by an instancer that walks its input first, and still has to be shown in its
// own place and by the others.
TEST_F(Instancer, ANewLightIsShownByEveryInstancerOfItsInput)
{
    load("createNode transform -n grp;" + cube("a") + "parent -r a grp; createNode transform -n lamp -p grp;" +
         instancerOf("grp", 2) +
         "createNode instancer -n again; connectAttr dots.instanceData[0].instancePointData again.inputPoints;"
         "connectAttr grp.matrix again.inputHierarchy[0]");
    // The new shift gives copies a change of its own in the same edit that makes the light, while
    // again has nothing but the new shape to go by.
    edit("setAttr copies.tx 1; createNode vantorLight -n bulb -p lamp");
    const ApiNode* light = NodeVantorBase::of(nodeNamed("bulb"))->getOutNode();
    for (const char* instancer : {"copies", "again"}) {
        const ApiNode* scatters = translated(instancer)->inputNodeIx(0);
        ASSERT_EQ(scatters->pinCount(), 2u) << instancer;
        EXPECT_EQ(input(scatters->inputNodeIx(1), 59)->inputNodeIx(0), light) << instancer;
    }
    // Being linked into the scatters isn't enough: the light must also be reached from the scene
    // along its own path.
    EXPECT_THAT(reachedPaths(engineNode("Scene target")), Contains("grp/lamp/bulb"));
}

// Nothing else makes the instancer walk its input again, and so say at once what it leaves out.
TEST_F(Instancer, AShapeOfAKindThatIsNotInstancedIsToldOfWhenItIsMadeBelowTheInput)
{
    load("createNode transform -n grp;" + cube("a") + "parent -r a grp;" + instancerOf("grp", 2));
    edit("createNode transform -n brush -p grp; createNode stroke -n brushShape -p brush");
    EXPECT_THAT(takeWarnings(), Contains(R"(Vantor: Instancer "|copies" leaves out "|grp|brush|brushShape": a shape)"
                                         R"( of this kind is not instanced)"));
}

TEST_F(Instancer, APlaneStaysAPlane)
{
    // Being the input of an instancer must not make the shape lose the engine type that this
    // attribute gives it.
    load(cube("a") + "setAttr aShape.vntPlaneGeometry 1;" + instancerOf("a", 1));
    EXPECT_EQ(translated("aShape")->type(), Type::Plane);
}

TEST_F(Instancer, EveryShadingGroupHasAPinAndMayasOwnShadersLeaveTheirsEmpty)
{
    load(cube("a") + cube("b") + "sets -r true -nss true -em -n bareSG; sets -e -fe bareSG a.f[1];" +
         "sets -e -fe bSG a.f[2];" + instancerOf("a", 1));
    // The group bareSG has no shader but still owns m0. Without that empty pin the others would
    // move up, and the faces would show the wrong materials.
    EXPECT_THAT(materials(), ElementsAre("m0=", "m1=aMaterial", "m2=bMaterial"));
    EXPECT_THAT(places(), ElementsAre(10));

    load("connectAttr lambert1.outColor bareSG.surfaceShader");
    EXPECT_THAT(places(), ElementsAre(10));
    // The connection replaces bMaterial with one of Maya's shaders, for which there is no engine
    // material. Its pin m2 empties, but it stays.
    load("connectAttr -f lambert1.outColor bSG.surfaceShader");
    EXPECT_THAT(materials(), ElementsAre("m0=", "m1=aMaterial", "m2="));
    EXPECT_THAT(places(), ElementsAre(10)) << "the faces of the others show as the mesh shows them";
}

// The engine shows an empty material pin with its neutral material, as it does for the mesh itself. Where the engine
// can't make glossy materials, the plug-in's glossy material has no engine node. A mesh in no shading group has one
// such pin of its own.
TEST_F(Instancer, InstancesOfAMeshThatWearsMayasOwnShaderAreShownAsTheMeshIs)
{
    const auto assigned = [](const std::string& type) {
        return "shadingNode -asShader " + type +
               " -n paint; sets -r true -nss true -em -n paintSG;"
               "connectAttr paint.outColor paintSG.surfaceShader; sets -e -fe paintSG a;";
    };
    // Refuses glossy materials just while the script is loaded, so the failure can't leak into
    // later steps. The new scene at the start keeps the cases apart.
    const auto loadWithoutGlossy = [this](const std::string& script) {
        engine::control::setFailures({.nodeCreation = {Type::GlossyMaterial}});
        load("file -f -new;" + script);
        engine::control::setFailures({});
    };
    const std::string unassigned = "sets -e -remove initialShadingGroup aShape;";
    // Five ways to end up without an engine material: Maya's default shader, an assigned lambert,
    // a glossy material without a node, and no shading group at all, with the cube as the input or
    // below it.
    const struct {
        std::string shading, source;
    } cases[] = {
        {"", "a"},
        {assigned("lambert") + "setAttr paint.color 1 0 0;", "a"},
        {assigned("vantorGlossyMaterial"), "a"},
        {unassigned, "a"},
        {unassigned + "group -n g a;", "g"},
    };
    for (const auto& [shading, source] : cases) {
        loadWithoutGlossy("polyCube -n a;" + shading + instancerOf(source, 2));
        ASSERT_EQ(group()->pinCount(), 1u) << shading;
        EXPECT_THAT(places(), ElementsAre(10, 20)) << shading;
        EXPECT_THAT(materials(), ElementsAre("m0=")) << shading;
        EXPECT_EQ(input(translated("a"), 59)->inputNode("m0"), nullptr) << "as the mesh has it: " << shading;
    }

    // Round-robin gives id 0 the material itself, and id 1 the one that it feeds.
    loadWithoutGlossy(cube("b") + instancerOf("b", 2) +
                      "createNode vantorGlossyMaterial -n bare;"
                      "connectAttr bMaterial.vMat bare.vMat;"
                      "setAttr bMaterial.virtualMaterialType 2");
    // One cube gives two scatters here, as each virtual material needs its own. The second has an
    // empty pin because bare has no engine node, and still shows id 1.
    ASSERT_EQ(group()->pinCount(), 2u);
    EXPECT_THAT(materials(1), ElementsAre("m0="));
    EXPECT_THAT(places(0), ElementsAre(10, 0));
    EXPECT_THAT(places(1), ElementsAre(0, 20));
}

TEST_F(Instancer, WeightedVirtualMaterialsShareOutTheInstances)
{
    load(cube("a") + cube("b") + cube("c") + cube("d") + "group -n both a d;" + instancerOf("both", 6) +
         "connectAttr aMaterial.vMat bMaterial.vMat; connectAttr aMaterial.vMat cMaterial.vMat;"
         "setAttr aMaterial.virtualMaterialType 2; setAttr bMaterial.virtualMaterialWeight 3");
    // Three scatters for a, one for each material that takes turns, and one for d, whose material
    // takes no part.
    ASSERT_EQ(group()->pinCount(), 4u);
    EXPECT_THAT((std::vector{materials(0), materials(1), materials(2), materials(3)}),
                ElementsAre(Strings{"m0=aMaterial"}, Strings{"m0=bMaterial"}, Strings{"m0=cMaterial"},
                            Strings{"m0=dMaterial"}));
    // The weight of 3 makes a round of five turns: aMaterial once, bMaterial three times,
    // cMaterial once. So ids 1 to 3 show bMaterial, id 4 shows cMaterial, and id 5 begins the next
    // round with aMaterial.
    EXPECT_THAT(places(0), ElementsAre(10, 0, 0, 0, 0, 60));
    EXPECT_THAT(places(1), ElementsAre(0, 20, 30, 40, 0, 0));
    EXPECT_THAT(places(2), ElementsAre(0, 0, 0, 0, 50, 0));

    // The mesh itself takes the first turn, and id 0 takes none.
    load("setAttr aMaterial.virtualMaterialNonPermanent 1", 2);
    EXPECT_THAT(places(0), ElementsAre(10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 60, 60)) << "one pick for both samples";
    EXPECT_THAT(places(1), ElementsAre(0, 0, 20, 20, 30, 30, 40, 40, 0, 0, 0, 0));
    EXPECT_THAT(places(2), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 50, 50, 0, 0));

    // The face brings a second shading group to the cube. A virtual material replaces the material
    // of a whole instance, so a shape with two can't be served and is refused by its path.
    edit("sets -e -fe dSG a.f[0]; dgdirty copies.inputPoints");
    EXPECT_THAT(takeErrors(),
                ElementsAre(R"(Vantor: Can't use virtual materials for instancers' geo ("|both|a|aShape"))"
                            R"( that has more than one shader assigned (instancer "copies"))"));
}

// An input that the instancer can't show fails only itself: the load goes on, and the rest of the input is instanced.
TEST_F(Instancer, AnInputThatCantBeShownIsLeftOutAndTheRestIsInstanced)
{
    const struct {
        std::string scene, error;
        unsigned shownAt;
    } cases[] = {
        // The cube is reached twice, through the group and as an input of its own.
        {cube("a") + cube("b") + "group -n both a d;" + instancerOf("both", 2) +
             "connectAttr a.matrix copies.inputHierarchy[1]; connectAttr aMaterial.vMat bMaterial.vMat;"
             "setAttr aMaterial.virtualMaterialType 2; sets -e -fe dSG a.f[0];",
         R"(Vantor: Can't use virtual materials for instancers' geo ("|both|a|aShape"))"
         R"( that has more than one shader assigned (instancer "copies"))",
         1},
        // Maya passes over an input that is no DAG node.
        {"createNode lambert -n flat; addAttr -ln mx -dt \"matrix\" flat; group -n both d;" + instancerOf("both", 2) +
             "connectAttr -f flat.mx copies.inputHierarchy[0]; connectAttr both.matrix copies.inputHierarchy[1];",
         R"(Vantor: Error getting input geometry path of node "" for instancer "copies": )", 0},
    };
    for (const auto& [scene, error, shownAt] : cases) {
        load("file -f -new;" + cube("d") + scene);
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith(error))) << scene;
        ASSERT_EQ(group()->pinCount(), shownAt + 1) << scene;
        // A shape that failed keeps its pin, empty, ahead of the one that is shown. In the first
        // case that is pin 0 for the cube and pin 1 for d. The cube gives one error although it is
        // reached twice.
        for (unsigned i = 0; i < shownAt; ++i)
            EXPECT_EQ(scatter(i), nullptr) << scene;
        EXPECT_THAT(materials(shownAt), ElementsAre("m0=dMaterial")) << scene;
        EXPECT_THAT(places(shownAt), ElementsAre(10, 20)) << scene;
    }
}

// An input whose connection can't be read is passed over, yet Maya still shows it: its instances have no shape to be
// recorded with, and the instancer fails at that frame, which is written out in full: at 59 ticks from zero, and far
// on.
TEST_F(Instancer, InstancesOfAnInputThatWasPassedOverFailTheFrame)
{
    // A frame has 5,880,000 ticks, so 0.00001 of a frame is 58.8 ticks and is rounded to 59; 59 /
    // 5,880,000 gives the digits expected. Neither number may appear with an exponent.
    const std::pair<std::string, std::string> frames[] = {{"0.00001", "0.00001003401361"},
                                                          {"20000000000", "20000000000"}};
    for (const auto& [time, written] : frames) {
        load("file -f -new; currentTime " + time + ";" + cube("a") + cube("b") + instancerOf("a", 2) +
             "connectAttr b.matrix copies.inputHierarchy[1]");
        // Set after the load, so the first translation succeeds and the one that dgdirty causes
        // meets the fault.
        injectFault({.call = "MPlug::connectedTo", .detail = "inputHierarchy"});
        edit("dgdirty copies.inputPoints");
        EXPECT_THAT(takeErrors(),
                    ElementsAre(R"(Vantor: Error during translation of instancer "copies" (frame: )" + written + ")"));
    }
}

TEST_F(Instancer, WithNothingToShowTheGraphIsEmpty)
{
    // Each change takes away something that the instancer needs, and its undoing puts it back, so
    // every row starts from an instancer that shows its cube. A particle system whose outMesh
    // feeds a mesh counts as nothing to show too.
    const std::pair<std::string, std::string> editsAndUndoings[] = {
        {"setAttr copies.visibility 0", "setAttr copies.visibility 1"},
        {vectors("position0", "0"), vectors("position0", "1 0 0 0")},
        {"disconnectAttr a.matrix copies.inputHierarchy[0]", "connectAttr a.matrix copies.inputHierarchy[0]"},
        {"createNode mesh -n skin; connectAttr dots.outMesh skin.inMesh; dgdirty copies.inputPoints",
         "disconnectAttr dots.outMesh skin.inMesh; dgdirty copies.inputPoints"},
    };
    load(cube("a") + instancerOf("a", 1));
    for (const auto& [change, undoing] : editsAndUndoings) {
        edit(change);
        // The pin itself is empty: a group without scatters would not do.
        EXPECT_EQ(group(), nullptr) << change;
        edit(undoing);
        EXPECT_NE(group(), nullptr) << undoing;
    }
}

TEST_F(Instancer, FailuresNameTheInstancer)
{
    load(cube("a") + instancerOf("a", 1));
    // One node type is refused at a time, in a scene that otherwise works, so the message can be
    // traced to that step. The group belongs to the whole instancer, while the other messages also
    // name the shape.
    const std::pair<NodeType, std::string> failures[] = {
        {Type::GeometryGroup, "group"},
        {Type::Scatter, R"(scatter ("|a|aShape"))"},
        {Type::MaterialMap, R"(map ("|a|aShape"))"},
        {Type::GeometryInputLinker, R"(linker ("|a|aShape"))"},
        {Type::MaterialInputLinker, R"(linker ("|a|aShape"))"},
    };
    for (const auto& [type, what] : failures) {
        engine::control::setFailures({.nodeCreation = {type}});
        edit("dgdirty copies.inputPoints");
        EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error creating Vantor " + what + " for instancer \"copies\""));
    }
    // Creation must work again before the last edit, which is about a warning and not about a
    // failed node.
    engine::control::setFailures({});

    // The camera takes index 0 from the cube, so a shape that can't be instanced now stands at the
    // very first input.
    edit("createNode transform -n eye; createNode camera -n eyeShape -p eye;"
         "connectAttr -f a.matrix copies.inputHierarchy[1]; connectAttr -f eye.matrix copies.inputHierarchy[0]");
    EXPECT_THAT(takeWarnings(),
                Contains(R"(Vantor: Instancer "|copies" leaves out "|eye|eyeShape": a shape of this kind)"
                         R"( is not instanced)"));
}

} // namespace
