// Full loads: which objects they take, the tree they build, and what is left when they fail or the scene closes.
#include "settings/NodeVantorSettings.h"
#include "support/InstancerScript.h"
#include "support/ReachedScene.h"
#include "support/RenderingFixture.h"
#include "support/TranslationFixture.h"
#include "translators/base/EngineTree.h"
#include "translators/base/TranslatorBase.h"

#include <control/Progress.h>
#include <maya/MFnRenderLayer.h>

#include <cmath>
#include <map>

using namespace Vantor;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Tests make a Maya scene with MEL, load it through the helpers here and compare what the engine
// holds with what Maya reports. A call of mel followed at once by loadScene checks that the load
// takes up a change by itself, before Maya has been idle.
class SceneLoad : public TranslationFixture {
protected:
    // The layer is the current one at the time of the call, so a test picks another by switching
    // Maya's render layer first.
    static bool loadScene(const char* camera = "perspShape", bool selectedOnly = false)
    {
        return TranslatorBase::loadScene(MFnRenderLayer::currentLayer(), nodeNamed(camera), selectedOnly);
    }

    // The script runs after the cubes exist and before the load, so it can group, hide or instance
    // them by name. A failed assertion leaves only this helper, and the test that called it goes
    // on.
    static void loadCubes(const Strings& names, const std::string& script = "")
    {
        for (const std::string& name : names)
            mel("polyCube -ch 0 -n " + name);
        mel(script);
        ASSERT_TRUE(loadScene());
        host::control::pumpIdle();
    }

    // Walks from the render target, so an engine node that still exists but hangs nowhere is not
    // listed.
    static Strings paths() { return reachedPaths(engineNode("Scene target")); }

    // An unconnected pin gives an empty string instead of being skipped, so that a gap in a group
    // makes the comparison fail.
    static Strings inputsOf(const ApiNode* group)
    {
        Strings names;
        for (unsigned i = 0; i < group->pinCount(); ++i)
            names.push_back(group->inputNodeIx(i) ? group->inputNodeIx(i)->name() : "");
        return names;
    }

    // The main group bears the name of the layer, so this serves only tests that load the default
    // one.
    static Strings topLevel() { return inputsOf(&engineNode("defaultRenderLayer")); }
    // What the placement of a transform holds: a group if several things are below it, or the one
    // thing itself.
    static ApiNode* contentOf(const char* transform) { return engineNode(transform).inputNode(Pin::Geometry); }
};

/// Each object layer and instancer that the render target reaches, by name, with the placements above it multiplied.
using WorldMatrices = std::multimap<std::string, Matrix<float>>;

// Both are affine 3x4 matrices whose missing fourth row counts as 0 0 0 1. The outer translation
// is therefore added to the last column alone: an outer y of 5 and an unrotated inner y of 2 give
// 1 * 2 + 5 = 7. The sums rely on a new Matrix being all zeros.
Matrix<float> product(const Matrix<float>& outer, const Matrix<float>& inner)
{
    Matrix<float> result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int k = 0; k < 3; ++k)
                result.m[row][column] += outer.m[row][k] * inner.m[k][column];
        }
        result.m[row][3] += outer.m[row][3];
    }
    return result;
}

// Goes down depth first and hands each branch the product of the placements above it. A node
// reached along two branches is recorded twice, once with each matrix, which is why the result is
// a multimap.
void placeBelow(const ApiNode* node, const Matrix<float>& world, WorldMatrices& placed)
{
    if (!node)
        return;
    switch (node->type()) {
    case Type::GeometryGroup:
        for (unsigned i = 0; i < node->pinCount(); ++i)
            placeBelow(node->inputNodeIx(i), world, placed);
        break;
    case Type::Placement: {
        const ApiNode* transform = node->inputNode(Pin::Transform);
        // Only a TransformValue holds a matrix to multiply in. Under any other kind of transform,
        // or none, the content keeps the matrix from above.
        const bool isMatrix = transform && transform->type() == Type::TransformValue;
        placeBelow(node->inputNode(Pin::Geometry),
                   isMatrix ? product(world, transform->getMatrix(Attr::Transform)) : world, placed);
        break;
    }
    // Input 0 is the object. The other pins, such as m0, lead to materials and have no place in
    // the world.
    case Type::MaterialMap: placeBelow(node->inputNodeIx(0), world, placed); break;
    case Type::ObjectLayerMap:
    // The walk ends here. The mesh below takes its place from this wrapper, under whose name the
    // matrix is stored.
    case Type::GeometryOutputLinker: placed.emplace(node->name(), world); break;
    default: break;
    }
}

/// Row by row.
std::vector<float> flattened(const Matrix<float>& matrix)
{
    std::vector<float> rows;
    for (const auto& row : matrix.m)
        rows.insert(rows.end(), std::begin(row), std::end(row));
    return rows;
}

/// Maya's matrix multiplies row vectors, so its translation is the last row.
std::vector<float> flattened(const std::vector<double>& maya)
{
    std::vector<float> rows;
    // Turns rows into columns and drops Maya's constant fourth column. For row 1, column 3 it
    // reads element 3 * 4 + 1 = 13, the y translation. With fewer than 16 numbers, at() throws.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            rows.push_back(static_cast<float>(maya.at(column * 4 + row)));
    }
    return rows;
}

// Starts with the identity above the main placement, so the matrices hold just what the placements
// on the way down contribute.
WorldMatrices placedObjects(const ApiNode& target)
{
    WorldMatrices placed;
    placeBelow(target.inputNode(Pin::Mesh), Matrix<float>::identity(), placed);
    return placed;
}

/// As exactWorldBoundingBox gives it: the lowest x, y and z of the mesh's points, then the highest.
std::vector<double> engineBounds(const ApiNode& target, const ApiNode& wrapper)
{
    // The box starts inside out, so the first point replaces both ends of each axis. If the
    // wrapper is placed nowhere the infinities remain, and no comparison with Maya's box can
    // succeed.
    std::vector<double> bounds{HUGE_VAL, HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    const WorldMatrices placed = placedObjects(target);
    const auto [first, last] = placed.equal_range(wrapper.name());
    // Each placement of the wrapper widens the same box, as the box of an instanced shape spans
    // all its instances.
    for (auto it = first; it != last; ++it) {
        const ApiNode* mesh = wrapper.inputNode(Pin::Geometry);
        for (const Vec3<float>& point : mesh->getElements<Vec3<float>>(Attr::Points)) {
            const float local[] = {point.x, point.y, point.z};
            for (int axis = 0; axis < 3; ++axis) {
                const Matrix<float>& m = it->second;
                // Row axis of the matrix times the point (x, y, z, 1).
                const double value =
                    m.m[axis][0] * local[0] + m.m[axis][1] * local[1] + m.m[axis][2] * local[2] + m.m[axis][3];
                bounds[axis] = std::min(bounds[axis], value);
                bounds[axis + 3] = std::max(bounds[axis + 3], value);
            }
        }
    }
    return bounds;
}

TEST_F(SceneLoad, TheMainGroupHasNoEmptyInputsOrBranches)
{
    loadCubes({"a", "b", "c", "d", "e"}, "group -em -n empty");
    EXPECT_THAT(topLevel(), ElementsAre("a", "b", "c", "d", "e"));
    edit("delete c");
    EXPECT_THAT(topLevel(), ElementsAre("a", "b", "d", "e"));
    // The empty group had no input so far. It gets one, after the cubes already there, as soon as
    // it has something to render.
    edit("parent a empty");
    EXPECT_THAT(topLevel(), ElementsAre("b", "d", "e", "empty"));
    // A child that does not inherit its parent's transform must not hang under that parent's
    // placement, so its path no longer contains the group, although Maya still has it there.
    edit("setAttr a.inheritsTransform 0");
    EXPECT_THAT(paths(), ElementsAre("a/aShape", "b/bShape", "d/dShape", "e/eShape"));
}

TEST_F(SceneLoad, ALoadAndABurstOfEditsRestartTheRenderOnlyAFewTimes)
{
    loadCubes({"a", "b", "c", "d", "e", "f"}, "group -n g a b c d e");
    // The result is dropped: this call only clears what the first load counted.
    engine::control::takeCounters();
    // Without this the second load could find nothing to do, and the limit on updates would prove
    // little.
    TranslatorBase::setSceneDirty(true);
    ASSERT_TRUE(loadScene());
    EXPECT_LE(engine::control::takeCounters().updates, 2u);
    host::control::pumpIdle();

    // Five cubes are affected each time, yet two updates must do, so the count may not grow with
    // the number of children. The second burst deletes what the first has already hidden.
    for (const char* burst : {"hide g", "delete g"}) {
        engine::control::takeCounters();
        edit(burst);
        EXPECT_EQ(engine::control::takeCounters().updates, 2u) << burst;
        EXPECT_THAT(paths(), ElementsAre("f/fShape")) << burst;
    }
    EXPECT_THAT(topLevel(), ElementsAre("f"));
}

TEST_F(SceneLoad, AChildGroupFollowsMayasChildren)
{
    loadCubes({"a", "b", "c", "d", "e"}, "group -n g a b c d");
    EXPECT_THAT(inputsOf(contentOf("g")), ElementsAre("a", "b", "c", "d"));
    // One script both removes a child and moves another, so the group must close the gap while a
    // sibling changes.
    edit("delete a; setAttr b.tx 1");
    EXPECT_THAT(inputsOf(contentOf("g")), ElementsAre("b", "c", "d"));
    edit("parent c e");
    EXPECT_THAT(paths(), ElementsAre("e/c/cShape", "e/eShape", "g/b/bShape", "g/d/dShape"));
    // With d as the only child left, the group node is no longer needed and the placement of g
    // holds d directly.
    edit("delete b; setAttr d.tx 1");
    EXPECT_EQ(contentOf("g")->name(), "d");
}

TEST_F(SceneLoad, ALoadTakesUpANewParentBeforeMayaHasBeenIdle)
{
    loadCubes({"a", "b"});
    // Maya has not been idle since the new parent was set, so the load itself must move a below b.
    mel("parent -r a b");
    ASSERT_TRUE(loadScene());
    EXPECT_THAT(paths(), ElementsAre("b/a/aShape", "b/bShape"));
}

TEST_F(SceneLoad, EveryWayOfHidingTakesEffectAndCanBeUndone)
{
    loadCubes({"a"}, "group -n g a");
    // Each plug comes with the value that hides the cube, and its negation shows it again:
    // visibility hides at 0 and returns at 1, intermediateObject hides at 1 and returns at 0. They
    // cover the shape, its transform and the group above.
    const std::pair<std::string, int> switches[] = {
        {"aShape.visibility", 0}, {"aShape.intermediateObject", 1},
        {"aShape.template", 1},   {"a.lodVisibility", 0},
        {"g.visibility", 0},      {"g.template", 1},
    };
    for (const auto& [plug, hidden] : switches) {
        edit("setAttr " + plug + " " + std::to_string(hidden));
        EXPECT_THAT(paths(), IsEmpty()) << plug;
        edit("setAttr " + plug + " " + std::to_string(!hidden));
        EXPECT_THAT(paths(), ElementsAre("g/a/aShape")) << plug;
    }
}

TEST_F(SceneLoad, ShowingAGroupReachesPastALockedVisibilityAndNeedsNoIdleTime)
{
    // Only g is hidden. The lock on the group between it and the cube must not stop the change
    // from reaching the cube.
    loadCubes({"a"}, "group -n inner a; group -n g inner; setAttr -lock 1 inner.visibility; hide g");
    edit("showHidden g");
    EXPECT_THAT(paths(), ElementsAre("g/inner/a/aShape"));

    edit("hide g");
    // This time a load follows at once, with no idle event in between to pass the change on.
    mel("showHidden g");
    ASSERT_TRUE(loadScene());
    EXPECT_THAT(paths(), ElementsAre("g/inner/a/aShape"));
}

TEST_F(SceneLoad, ALoadTakesUpEditsMadeOutsideThePlaybackRange)
{
    // Frame 50 lies outside the range of 1 to 10, and the edit is made while the scene stands
    // there.
    loadCubes({"a", "b"}, "playbackOptions -min 1 -max 10; currentTime 50");
    edit("hide a");
    ASSERT_TRUE(loadScene());
    EXPECT_THAT(paths(), ElementsAre("b/bShape"));
}

TEST_F(SceneLoad, ALoadAtATimeTakesMayaThere)
{
    // The last key hides a at frame 5, and the curve keeps that value afterwards, so at frame 8
    // only b may be left.
    loadCubes({"a", "b"}, "setKeyframe -t 1 -v 1 a.visibility; setKeyframe -t 5 -v 0 a.visibility");
    NodeVantorSettings::m_Settings.exportActive = false; // or the new span would reload a render that is not there
    ASSERT_TRUE(TranslatorBase::loadScene(MFnRenderLayer::currentLayer(), nodeNamed("perspShape"),
                                          MTime(8, MTime::uiUnit()), false));
    EXPECT_EQ(melNumber("currentTime -q"), 8);
    EXPECT_THAT(paths(), ElementsAre("b/bShape"));
}

// The plug-in's own nodes are sampled over the frames of the load, as the objects are, and again for a load of
// other frames.
TEST_F(SceneLoad, TheNodesOfTheSceneAreSampledAtTheFramesOfTheLoad)
{
    // Keys are set in frames while the engine's sample times are in seconds. At 24 frames a
    // second, frame 2 would be 2 / 24, or about 0.083.
    const auto seconds = [](double frame) {
        return static_cast<float>(MTime(frame, MTime::uiUnit()).as(MTime::kSeconds));
    };
    load("createNode transform -n fog; createNode vantorVolume -n fogShape -p fog;"
         "setKeyframe -t 1 -v 1 fogShape.AbsorptionScale; setKeyframe -t 2 -v 3 fogShape.AbsorptionScale",
         2);
    const ApiNode& fog = engineNode("fogShape");
    EXPECT_THAT(fog.getElements<float>(Attr::AbsorptionScale), ElementsAre(1, 3));
    EXPECT_THAT(fog.sampleTimes(Attr::AbsorptionScale), ElementsAre(seconds(1), seconds(2)));

    load(RenderingSteps::cubeScript("b", "1 1 1") + "setKeyframe -t 1 -v 1 bMaterial.Smooth;"
                                                    "setKeyframe -t 2 -v 0 bMaterial.Smooth");
    const ApiNode* smooth = engineNode("bMaterial").inputNode(Pin::Smooth);
    ASSERT_TRUE(smooth);
    EXPECT_THAT(smooth->sampleTimes(Attr::Value), ElementsAre(seconds(1))) << "a load of one frame has one sample";
    EXPECT_THAT(smooth->getElements<bool>(Attr::Value), ElementsAre(true));
    // The reference from the first load is still in use: the same engine node must have shrunk
    // from two samples to one, although the second script did not touch it.
    EXPECT_THAT(fog.sampleTimes(Attr::AbsorptionScale), ElementsAre(seconds(1)));
    EXPECT_THAT(fog.getElements<float>(Attr::AbsorptionScale), ElementsAre(1));
}

TEST_F(SceneLoad, LocatorsHangUnderEachOfTheirParentsAndLeaveWithTheLayer)
{
    // The instance u shares the light with t, so the light has two parents and two paths. The
    // layer holds v alone, and with it only the toon light.
    loadCubes({"a"}, "createNode transform -n t; createNode vantorLight -n light -p t; instance -n u t;"
                     "createNode transform -n v; createNode vantorToonPointLight -n toon -p v; group -n g t v;"
                     "createRenderLayer -n layer -noRecurse v");
    EXPECT_THAT(paths(), ElementsAre("a/aShape", "g/t/light", "g/v/toon", "u/light"));
    // Moving t changes one of the light's two paths, and the one through u must stay as it was.
    edit("parent -r t a");
    EXPECT_THAT(paths(), ElementsAre("a/aShape", "a/t/light", "g/v/toon", "u/light"));
    mel("parent -r t g; editRenderLayerGlobals -currentRenderLayer layer");
    ASSERT_TRUE(loadScene());
    EXPECT_THAT(paths(), ElementsAre("g/v/toon"));
}

// Render Setup takes an instancer in or out of a layer as any other object.
TEST_F(SceneLoad, AnInstancerLeavesTheLayerWithWhatIsBelowIt)
{
    mel("optionVar -iv renderSetupEnable 1; file -f -new");
    loadCubes({"proto", "other"}, InstancerScript::instancerOf("proto", 1) +
                                      "parent -r proto copies; createRenderLayer -n L copies other;"
                                      "editRenderLayerGlobals -currentRenderLayer L");
    EXPECT_THAT(paths(), Contains("copies/proto/protoShape"));
    // The cube below was never a member of the layer itself. It came with the instancer and must
    // go with it.
    edit("editRenderLayerMembers -remove L copies");
    EXPECT_THAT(paths(), ElementsAre("other/otherShape"));
}

TEST_F(SceneLoad, AShadingGroupsNewMaterialReachesItsMembers)
{
    loadCubes({"a"}, "createNode vantorDiffuseMaterial -n red; sets -r true -em -n paint; sets -e -fe paint a");
    // Only the shading group is touched here, not the cube, so the change must find its way to the
    // group's members.
    edit("connectAttr -f red.outColor paint.surfaceShader");
    EXPECT_EQ(contentOf("a")->inputNode("m0"), &engineNode("red"));
    // As a plane the object takes its material on the pin Material, where the mesh had m0 for its
    // first slot.
    edit("setAttr aShape.vntPlaneGeometry 1");
    EXPECT_EQ(contentOf("a")->inputNode("Material"), &engineNode("red"));

    // No idle event comes before the load, so the load has to clear the pin by itself.
    mel("disconnectAttr red.outColor paint.surfaceShader");
    ASSERT_TRUE(loadScene());
    EXPECT_EQ(contentOf("a")->inputNode("Material"), nullptr);
}

TEST_F(SceneLoad, AnObjectInstancedAtTheTopLevelAndInAGroupRendersInBoth)
{
    // Adding a parent makes a second path to the same transform, not a copy, so one cube must hang
    // in two places.
    loadCubes({"a"}, "group -em -n g; parent -add a g");
    EXPECT_THAT(paths(), ElementsAre("a/aShape", "g/a/aShape"));
}

// The instancer is a transform: what is below it moves with it, and its own copies stay where its parent puts them.
TEST_F(SceneLoad, WhatIsBelowAnInstancerStandsWhereMayaShowsIt)
{
    loadCubes({"proto"}, InstancerScript::instancerOf("proto", 2) +
                             "group -em -n grp; setAttr grp.ty 5; parent -r copies grp; parent -r proto copies");
    EXPECT_THAT(paths(), Contains("grp/copies/proto/protoShape"));

    // The empty script checks the load itself. The later ones move the group, then the instancer,
    // take the cube out and put it back, each starting from the state the one before left.
    const char* edits[] = {
        "",
        "setAttr grp.ty 2; setAttr grp.rz 30",
        "setAttr copies.t 1 0 3; setAttr copies.ry 90; setAttr copies.sx 2",
        "parent -r proto grp",
        "parent -r proto copies",
        "setAttr copies.tz -4",
    };
    for (const char* script : edits) {
        edit(script);
        // Maya's own box is the measure, so a wrong order of the matrices above the cube shows as
        // soon as one of them turns or scales.
        EXPECT_THAT(engineBounds(engineNode("Scene target"), engineNode("protoShape")),
                    testing::Pointwise(testing::DoubleNear(1e-4), melNumbers("exactWorldBoundingBox protoShape")))
            << script;
        const WorldMatrices placed = placedObjects(engineNode("Scene target"));
        ASSERT_EQ(placed.count("copies"), 1u) << script;
        // The entry named copies must stand at the matrix of grp alone. Moving the instancer moves
        // the cube below it but not this entry.
        EXPECT_THAT(flattened(placed.find("copies")->second),
                    testing::Pointwise(testing::FloatNear(1e-5), flattened(melNumbers("getAttr grp.worldMatrix"))))
            << script;
    }

    // The tree that the edits left must equal the one that a full load builds from the same scene.
    const ReachedScene live = reachedScene(engineNode("Scene target"));
    TranslatorBase::setSceneDirty(true);
    ASSERT_TRUE(loadScene());
    EXPECT_EQ(differences(live, reachedScene(engineNode("Scene target"))), "");

    edit("hide copies");
    EXPECT_THAT(paths(), testing::Not(Contains("grp/copies/proto/protoShape")));
    // The shape now hangs directly below the instancer, with no transform of its own in between.
    edit("showHidden copies; parent -s -r protoShape copies; delete proto");
    EXPECT_THAT(paths(), Contains("grp/copies/protoShape"));
    EXPECT_THAT(engineBounds(engineNode("Scene target"), engineNode("protoShape")),
                testing::Pointwise(testing::DoubleNear(1e-4), melNumbers("exactWorldBoundingBox protoShape")));
    edit("delete copies");
    EXPECT_THAT(paths(), ElementsAre());
}

// What is below a hidden transform is loaded as hidden. Showing the instancer, or a group above it, must show it again.
TEST_F(SceneLoad, ShowingAnInstancerThatWasHiddenAtTheLoadShowsWhatIsBelowIt)
{
    for (const std::string hidden : {"copies", "grp"}) {
        // Each round uses the same names, so it needs a scene of its own.
        mel("file -f -new");
        loadCubes({"proto"}, InstancerScript::instancerOf("proto", 2) +
                                 "group -em -n grp; setAttr grp.ty 5; parent -r copies grp; parent -r proto copies;"
                                 "hide " +
                                 hidden);
        EXPECT_THAT(paths(), testing::Not(Contains("grp/copies/proto/protoShape"))) << hidden;

        // No load follows, so the live edit alone must bring back what was loaded as hidden.
        edit("showHidden " + hidden);
        EXPECT_THAT(paths(), Contains("grp/copies/proto/protoShape")) << hidden;
        const ReachedScene live = reachedScene(engineNode("Scene target"));
        TranslatorBase::setSceneDirty(true);
        ASSERT_TRUE(loadScene());
        EXPECT_EQ(differences(live, reachedScene(engineNode("Scene target"))), "") << hidden;
    }
}

TEST_F(SceneLoad, EachInstanceHasItsOwnMaterialMap)
{
    loadCubes({"a"}, "instance -n b a; setAttr vantorSettings.Verbose 1; createNode vantorDiffuseMaterial -n red;"
                     "sets -r true -em -n redSG; connectAttr -f red.outColor redSG.surfaceShader; sets -e -fe redSG b");
    ASSERT_EQ(contentOf("a")->name(), "a_m_0");
    ASSERT_EQ(contentOf("b")->name(), "b_m_1");
    // The two maps share one object on input 0 and differ only in their materials. The cube a
    // wears lambert1, which is skipped with a warning, so its m0 stays empty.
    EXPECT_EQ(contentOf("a")->inputNodeIx(0), contentOf("b")->inputNodeIx(0));
    EXPECT_EQ(contentOf("a")->inputNode("m0"), nullptr);
    EXPECT_EQ(contentOf("b")->inputNode("m0"), &engineNode("red"));
    EXPECT_THAT(takeWarnings(), Contains("Vantor: Material \"lambert1\" is not Vantor material, skipping..."));
    EXPECT_THAT(takeInfos(), testing::IsSupersetOf({"Collecting data for layer \"defaultRenderLayer\"...",
                                                    "Vantor: Object \"a|aShape\" is instanced.",
                                                    "Vantor: layer \"defaultRenderLayer\" is translated."}));

    edit("delete b; setAttr aShape.vntLayerId 2");
    EXPECT_EQ(findEngineNode("b_m_1"), nullptr);
}

TEST_F(SceneLoad, AnotherLayerDropsTheObjectsOfTheFirstEvenUnderASharedParent)
{
    // The instance c is made beside a, so all three transforms are below g and each layer holds
    // one of them. The group stays in use from layer to layer, and must let go of the children
    // that the new layer lacks.
    loadCubes({"a", "b"}, "group -n g a b; instance -n c a; createRenderLayer -n first -noRecurse a;"
                          "createRenderLayer -n second -noRecurse b; createRenderLayer -n third -noRecurse c");
    const std::pair<std::string, Strings> layers[] = {
        {"first", {"g/a/aShape"}},
        {"second", {"g/b/bShape"}},
        {"third", {"g/c/aShape"}},
        {"defaultRenderLayer", {"g/a/aShape", "g/b/bShape", "g/c/aShape"}},
    };
    for (const auto& [layer, expected] : layers) {
        mel("editRenderLayerGlobals -currentRenderLayer " + layer);
        ASSERT_TRUE(loadScene());
        EXPECT_EQ(paths(), expected) << layer;
    }
}

TEST_F(SceneLoad, SelectedOnlyTakesWhatIsBelowTheSelectionAndTheTransformsAboveIt)
{
    loadCubes({"a", "b", "c"}, "parent b a; group -n g a");
    const Strings all{"c/cShape", "g/a/aShape", "g/a/b/bShape"};
    // Selecting the shape of b brings the transform a above it but not the shape of a. An empty
    // selection takes everything.
    const std::pair<std::string, Strings> selections[] = {
        {"bShape", {"g/a/b/bShape"}}, {"g", {"g/a/aShape", "g/a/b/bShape"}}, {"-clear", all}, {"c", {"c/cShape"}}};
    NodeVantorSettings::m_Settings.exportActive = false; // an export leaves out the transforms above
    for (const auto& [selection, expected] : selections) {
        mel("select " + selection);
        ASSERT_TRUE(loadScene("perspShape", true));
        EXPECT_EQ(paths(), expected) << selection;
    }
    // The cube c is still selected, but a load that does not ask for the selection must ignore it.
    ASSERT_TRUE(loadScene());
    EXPECT_EQ(paths(), all);
}

TEST_F(SceneLoad, SelectedOnlyStillRendersThroughAnUnselectedCameraUnlessItExports)
{
    loadCubes({"a", "b"});
    mel("camera -n view; select a");
    for (const bool exports : {false, true}) {
        NodeVantorSettings::m_Settings.exportActive = exports;
        // Otherwise the camera node made in the first round would still be found in the second,
        // where none is expected.
        TranslatorBase::deleteAllVantorNodes();
        ASSERT_TRUE(loadScene("viewShape", true));
        EXPECT_EQ(paths(), Strings{"a/aShape"});
        EXPECT_EQ(TranslatorBase::getVntNode(nodeNamed("viewShape")) != nullptr, !exports) << exports;
    }
    NodeVantorSettings::m_Settings.exportActive = false;
}

TEST_F(SceneLoad, NeitherAnotherCameraNorAMoveSendsGeometryAgain)
{
    loadCubes({"a", "b", "c"});
    engine::control::takeCounters();
    ASSERT_TRUE(loadScene("topShape"));
    edit("setAttr a.tx 1");
    // The new camera and the moved transform may write single values, but no array, so the meshes
    // are not sent again.
    EXPECT_EQ(engine::control::takeCounters().arrayBytes, 0u);
    EXPECT_EQ(engineNode("Scene target").inputNode(Pin::Camera), &engineNode("topShape"));
}

TEST_F(SceneLoad, CameraMappedImagesAreRedoneOnlyForAnotherCamera)
{
    loadCubes({"a"}, "createNode vantorImageTexture -n image; setAttr image.camMapped 1");
    const auto writesOfReload = [](const char* camera) {
        engine::control::takeCounters();
        EXPECT_TRUE(loadScene(camera));
        return engine::control::takeCounters().attributeWrites;
    };
    // The count of this reload is dropped, so that the next one, with the same camera and no edit,
    // starts from a settled state and must write nothing.
    writesOfReload("perspShape");
    EXPECT_EQ(writesOfReload("perspShape"), 0u);
    EXPECT_GT(writesOfReload("topShape"), 0u);
}

TEST_F(SceneLoad, AnInterruptedLoadIsMadeUpForByTheNext)
{
    loadCubes({"a"});
    mel("setAttr a.tx 5");
    // The test counts on one interrupt check for each of these nodes before sampling begins, so
    // that the load stops between collecting and sampling. A load that checks at other points
    // needs another number here.
    const auto checksBeforeSampling = melStrings("ls -type transform -type camera -type mesh").size();
    host::control::requestInterrupt(static_cast<int>(checksBeforeSampling));
    EXPECT_FALSE(loadScene());
    // The failed load must not count the move of a as done, or the old position would stay.
    EXPECT_TRUE(loadScene());
    EXPECT_THAT(engine::control::dump(engineNode("a").inputNode(Pin::Transform)), HasSubstr("5"));
}

TEST_F(SceneLoad, MissingInputsAndEngineNodesFailWithoutHarm)
{
    mel("polyCube -n a; polyCube -n b; group -n g a b");
    EXPECT_FALSE(TranslatorBase::loadScene());
    EXPECT_FALSE(TranslatorBase::loadScene(MObject::kNullObj, nodeNamed("perspShape"), false));
    EXPECT_FALSE(loadScene("none"));
    // With the main nodes gone the next load has to create them again, and so runs into the
    // failure set below.
    EngineTree::destroyMainNodes();
    engine::control::setFailures({.nodeCreation = {Type::ScaleTransform}});
    EXPECT_FALSE(loadScene());
    EXPECT_THAT(takeErrors(),
                ElementsAre("Vantor: No render-layer for translation", "Vantor: No camera for translation",
                            "Vantor: Error getting Vantor render target data"));

    engine::control::setFailures({.nodeCreation = {Type::MaterialMap}});
    EXPECT_FALSE(loadScene());
    // A missing group does not fail the load, unlike a missing material map.
    engine::control::setFailures({.nodeCreation = {Type::GeometryGroup}});
    EXPECT_TRUE(loadScene());

    engine::control::setFailures({});
    // The failed loads may have left a partial tree. Marking the scene dirty has it built again in
    // full.
    TranslatorBase::setSceneDirty(true);
    EXPECT_TRUE(loadScene());
    EXPECT_THAT(paths(), ElementsAre("g/a/aShape", "g/b/bShape"));
}

TEST_F(SceneLoad, TheSceneScaleReachesTheMainPlacement)
{
    loadCubes({"a"});
    edit("setAttr vantorSettings.ScaleFactor 0.25");
    const ApiNode* scale = engineNode("Scene target").inputNode(Pin::Mesh)->inputNode(Pin::Transform);
    // Exact equality is fine, as 0.25 has an exact value in binary.
    EXPECT_EQ(scale->getPinFloat3(Pin::Scale), (Vec3<float>{0.25f, 0.25f, 0.25f}));
}

TEST_F(SceneLoad, ClosingASceneForgetsItsLayerAndCameraInSilence)
{
    loadCubes({"a"});
    NodeVantorSettings::m_Settings.exportActive = false;
    mel("file -f -new");
    EXPECT_THAT(takeErrors(), IsEmpty());
    // Both belong to the closed scene, so keeping them would leave handles to nodes that are gone.
    EXPECT_TRUE(TranslatorBase::m_LoadedRenderLayer.isNull() && TranslatorBase::m_Camera.isNull());
    EXPECT_TRUE(TranslatorBase::m_bSceneIsDirty);
    EXPECT_EQ(TranslatorBase::m_RenderGlobalsSettings.object(), nodeNamed("defaultRenderGlobals"));
}

TEST_F(SceneLoad, ASavedSceneHasTheVersionsAndAZUpOneWarnsWhenOpened)
{
    // The versions are set to wrong values first, so the right ones can only come from the save.
    mel("setAttr vantorSettings.pluginVersion 1; setAttr vantorSettings.vntVersion 1; file -rename z.ma; file -s");
    EXPECT_EQ(melInt("getAttr vantorSettings.pluginVersion"), 1114137);
    EXPECT_EQ(melInt("getAttr vantorSettings.vntVersion"), 8010400);
    mel("upAxis -ax z; file -f -o z.ma");
    // Exactly one warning: opening the scene must not repeat it.
    EXPECT_THAT(takeWarnings(), Contains(HasSubstr("this scene has Z-axis UP")).Times(1));
    EXPECT_EQ(TranslatorBase::m_RenderResolutionSettings.object(), nodeNamed("defaultResolution"));
}

} // namespace
