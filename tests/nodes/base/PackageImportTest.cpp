// Importing package files into package materials and proxies, and what is kept of them.
#include "support/PackageFixture.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <maya/MNodeMessage.h>
#include <maya/MSelectionList.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

using namespace Vantor;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

/// Whether the calling thread may write a file that its permissions protect, as root may. Where the thread may not
/// anyway, it stays so.
void overridePermissions(bool overrides)
{
    // Pid 0 stands for the calling thread. Version 3 of the interface splits each capability set
    // into two 32-bit words, hence an array rather than a single struct.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capget, &header, capabilities), 0);
    // CAP_DAC_OVERRIDE has a number below 32, so its bit lies in the first of the two words.
    const std::uint32_t overriding = 1u << CAP_DAC_OVERRIDE;
    std::uint32_t& effective = capabilities[0].effective;
    // Raising the bit goes through the permitted set: a thread that isn't permitted gets no bit,
    // and capset succeeds without changing anything. Only the effective set is lowered, so a later
    // call can raise the bit again.
    effective = overrides ? effective | (capabilities[0].permitted & overriding) : effective & ~overriding;
    ASSERT_EQ(syscall(SYS_capset, &header, capabilities), 0);
}

class PackageImport : public PackageFixture {
protected:
    /// The name of the first node behind the linker that is no linker, then the names in its graph and below.
    static Strings outline(const Node& linker)
    {
        // Without an input the list starts with "nothing", so a broken link shows up as a readable
        // difference in the outline rather than as a crash.
        const Node* result = linker.inputNode(Pin::Input, true);
        Strings names{result ? result->name() : "nothing"};
        appendNames(*linker.graphOwner(), names);
        // Unnamed nodes and the linker itself are dropped, so a test has to name the nodes it
        // wants to see, and differently from the linker. An input that is also an item of the
        // graph appears twice: first as the input, then in its place in the graph.
        std::erase_if(names, [&](const std::string& name) { return name.empty() || name == linker.name(); });
        return names;
    }

    // A nested graph's own name comes just before the names of its contents, and its depth is not
    // marked: a graph "nested" holding "made" gives "nested", "made".
    static void appendNames(const Graph& graph, Strings& names)
    {
        ApiItemArray items;
        graph.getOwnedItems(items);
        for (const ApiItem* item : items) {
            names.push_back(item->name());
            if (item->isGraph())
                appendNames(*item->toGraph(), names);
        }
    }

    static Graph& nest(Graph& parent, NodeGraphType type)
    {
        Graph* graph = Graph::create(type, &parent);
        graph->setName("nested");
        return *graph;
    }

    using Files = std::map<std::string, std::string>;
    // Maps names to contents, so that comparing two results reveals a file whose bytes changed as
    // well as one that came or went.
    Files packageFiles() const
    {
        Files files;
        for (const std::string& name : filesBelow(packageFolder()))
            files[name] = readFile(packageFolder() + "/" + name);
        return files;
    }

    /// The errors of an import that must fail, and leave the node's text and engine graph, and the package files, as
    /// they were. `failures` hold during the import.
    Strings failedImport(const std::string& node, const std::string& path,
                         const engine::control::Failures& failures = {})
    {
        // The node's name decides its kind: "skin" is taken for the material and any other name
        // for a proxy. A test that gives its material another name would ask for the wrong output.
        const std::string output = node + (node == "skin" ? ".outMaterial" : ".outGeo");
        const std::string text = melString("getAttr " + node + ".vpakData");
        const std::string graph = engine::control::dump(computed(output).graphOwner());
        const Files files = packageFiles();

        // The failures are lifted before the checks below, because computing the output again must
        // not run into them.
        engine::control::setFailures(failures);
        EXPECT_FALSE(host::control::runMel(importCommand(node, path)).ok);
        engine::control::setFailures({});
        // The graph is compared twice: first as the command left it, then after the output has
        // been computed. The second comparison catches a refused package that would only get in
        // with the next evaluation.
        EXPECT_EQ(engine::control::dump(engineNode(node).graphOwner()), graph) << path;
        EXPECT_EQ(melString("getAttr " + node + ".vpakData"), text) << path;
        EXPECT_EQ(engine::control::dump(computed(output).graphOwner()), graph) << path;
        EXPECT_EQ(packageFiles(), files) << path;
        Strings errors = takeErrors();
        // Messages without the plug-in's prefix are dropped, so callers list only what the plug-in
        // itself reports. The comparisons above come first, so errors raised while computing the
        // output count too.
        std::erase_if(errors, [](const std::string& error) { return !error.starts_with("Vantor: "); });
        return errors;
    }

    // Off, the setting makes a material's import copy its package into the project; a proxy's
    // import copies with either value. Tests that need both nodes to copy therefore pass false.
    void setUnpacking(bool unpacks)
    {
        // std::to_string takes the bool as an int and gives "0" or "1", which setAttr accepts.
        mel("setAttr vantorSettings.SceneSpecificSettings 1; setAttr vantorSettings.UnpackVpakRes " +
            std::to_string(unpacks));
        host::control::pumpIdle();
    }

    // The names "ball" and "green" appear in a dump of the graph, which lets a test tell this
    // package from the red one that was there before.
    static void greenBall(Graph& graph)
    {
        Node* ball = add(graph, Type::SphereLight, "ball");
        ball->setPinValue(Pin::Radius, 2.0f);
        ball->connectTo(Pin::Material, painted(add(graph, Type::DiffuseMaterial, "green"), {0, 1, 0}));
    }

    // `what` is printed when a case fails, `build` fills the graph of the package, and `outline`
    // is the list that outline() must return after the import.
    struct Case {
        const char* what;
        Build build;
        Strings outline;
    };
};

TEST_F(PackageImport, KeepsWhatAMaterialNeeds)
{
    const Case cases[] = {
        {"a mix rather than its part, and nothing of a scene",
         [](Graph& graph) {
             // The part feeds the mix, so the mix is the top and goes behind the linker, while
             // both stay in the graph along with the unconnected texture.
             Node* part = add(graph, Type::DiffuseMaterial, "part");
             add(graph, Type::MixMaterial, "mix")->connectTo(Pin::Material1, part);
             add(graph, Type::ChecksTexture, "texture");
             // The four scene nodes share one name, so whichever of them survived the import would
             // add "scene" to the outline.
             for (const NodeType type : {Type::Mesh, Type::ThinLensCamera, Type::RenderTarget, Type::ObjectLayer})
                 add(graph, type, "scene");
         },
         {"mix", "part", "mix", "texture"}},
        {"the first of two linkers",
         [](Graph& graph) {
             // The order of the linkers counts, not that of the materials: "one" is created first,
             // but "two" gets the first linker and becomes the input. Both materials stay in the
             // graph.
             Node *one = add(graph, Type::DiffuseMaterial, "one"), *two = add(graph, Type::DiffuseMaterial, "two");
             feed(two, graph, Type::MaterialOutputLinker);
             feed(one, graph, Type::MaterialOutputLinker);
         },
         {"two", "one", "two"}},
        {"a pin-owned input",
         [](Graph& graph) {
             // A node made by createInternal belongs to its pin and not to the graph's items, so
             // the expected outline has it once, as the input.
             add(graph, Type::MaterialOutputLinker)->createInternal(Pin::Input, Type::GlossyMaterial)->setName("owned");
         },
         {"owned"}},
        {"a lone graph, flattened",
         [](Graph& graph) { redMaterial(nest(graph, GraphType::Standard)); },
         {"paint", "paint"}},
        {"a script, pruned but closed",
         [](Graph& graph) {
             // Unlike the standard graph in the case before, a script graph keeps its own level,
             // hence "nested" in the outline. The mesh inside is removed all the same.
             Graph& script = nest(graph, GraphType::Script);
             add(script, Type::Mesh, "scene");
             feed(add(script, Type::DiffuseMaterial, "made"), script, Type::MaterialOutputLinker);
         },
         {"made", "nested", "made"}},
    };
    // One node for all, so that each import also has to drive out the one before.
    const Node& linker = importMaterial();
    for (const auto& [what, build, expected] : cases) {
        // The file has the same name in each case, so an import that went by the path alone would
        // keep the outline of the case before.
        mel(importCommand("skin", writePackage("case.vpak", build)));
        // Compared by address: an import changes what feeds the output linker and keeps the linker
        // itself, which also keeps the reference `linker` valid through the loop.
        EXPECT_EQ(&computed("skin.outMaterial"), &linker);
        EXPECT_EQ(outline(linker), expected) << what;
    }
}

TEST_F(PackageImport, KeepsWhatGeometryNeeds)
{
    const Case cases[] = {
        {"the top of the tree, with materials and layers",
         [](Graph& graph) {
             // The placement, fed by the mesh, is the top of the tree. The object layer stays
             // here, though a material's import drops it; the sun and the camera go.
             feed(add(graph, Type::Mesh, "mesh"), graph, Type::Placement, Pin::Geometry)->setName("top");
             add(graph, Type::DiffuseMaterial, "paint");
             add(graph, Type::ObjectLayer, "layer");
             add(graph, Type::DaylightSystem, "sun");
             add(graph, Type::ThinLensCamera, "camera");
         },
         {"top", "mesh", "top", "paint", "layer"}},
        {"a pin-owned input",
         [](Graph& graph) {
             add(graph, Type::GeometryOutputLinker)->createInternal(Pin::Input, Type::Mesh)->setName("owned");
         },
         {"owned"}},
        {"an archive that was rendered, whole",
         [](Graph& graph) {
             // The camera inside the archive survives, where a camera beside the geometry in the
             // first case does not: an archive is taken over whole and not pruned.
             Graph& archive = nest(graph, GraphType::GeometryArchive);
             add(archive, Type::ThinLensCamera, "camera");
             Node* output = feed(add(archive, Type::Mesh, "mesh"), archive, Type::GeometryOutputLinker);
             feed(output, graph, Type::RenderTarget, Pin::Mesh);
         },
         {"mesh", "nested", "camera", "mesh"}},
    };
    const Node& linker = importProxy();
    for (const auto& [what, build, expected] : cases) {
        mel(importCommand("prop", writePackage("case.vpak", build)));
        EXPECT_EQ(outline(computed("prop.outGeo")), expected) << what;
    }
    // Emptying the text does not empty the proxy: after the evaluation its linker still leads to
    // the mesh of the last case.
    mel("setAttr -type \"string\" prop.vpakData \"\"; dgeval prop.outGeo");
    EXPECT_EQ(outline(linker).front(), "mesh");
}

TEST_F(PackageImport, ReportsBadFilesAndHarmsNone)
{
    // Nor does a first package that fails leave a folder for packages, nor the project's assets folder above it.
    mel("createNode vantorVpakProxy -n first");
    // "first" has never held a package, so this also covers a failure with no former package to
    // fall back on.
    EXPECT_THAT(failedImport("first", writeFile("notes/first.vpak", "Buy milk.\n")),
                ElementsAre("Vantor: Can't import the VPAK file (node \"first\")."));
    EXPECT_FALSE(fs::exists(fs::path(packageFolder()).parent_path()));

    // Both copy into the project, so that each bad file comes to the name of a good one there.
    setUnpacking(false);
    importMaterial();
    importProxy();
    ASSERT_THAT(filesBelow(packageFolder()), ElementsAre("prop.vpak", "skin.vpak"));

    for (const bool unpacks : {false, true}) {
        setUnpacking(unpacks);
        for (const std::string node : {"skin", "prop"}) {
            const std::string inNode = " (node \"" + node + "\").";
            const std::string unreadable = "Vantor: Can't import the VPAK file" + inNode;
            const std::string file = "/" + node + ".vpak";
            // The graph itself is a good one; only the version given as the third argument makes
            // the import refuse it, and with a message of its own.
            EXPECT_THAT(
                failedImport(node, writePackage("new" + file, redMaterial, 8010401)),
                ElementsAre("Vantor: The VPAK file is created in higher Vantor version, can't import" + inNode));
            EXPECT_THAT(failedImport(node, writeFile("corrupt" + file, "{\"format\": ")), ElementsAre(unreadable));
            EXPECT_THAT(failedImport(node, writeFile("notes" + file, "Buy milk.\n")), ElementsAre(unreadable));
            // Where a copy is made, a missing source already fails in the copying. A material that
            // unpacks makes none and fails in reading. Corrupt files can be copied, so they give
            // the reading error in both cases, and failedImport checks that the good file of that
            // name is still there.
            const bool copies = node == "prop" || !unpacks;
            EXPECT_THAT(failedImport(node, tempPath("missing" + file)),
                        ElementsAre(copies ? "Vantor: Error copying VPAK file" : unreadable));
        }
    }

    // A folder opens like a file and then fails to be read.
    fs::create_directories(tempPath("broken/prop.vpak"));
    // Even a proxy gives no reason here. It adds one only when the trouble lies with the
    // destination, as the next test shows.
    EXPECT_THAT(failedImport("prop", tempPath("broken/prop.vpak")), ElementsAre("Vantor: Error copying VPAK file"));
}

TEST_F(PackageImport, SaysWhatKeepsItsCopyFromTheProjectAndImportsNoOtherFile)
{
    // Each node has a package in the project that a new one of the same name is to replace.
    setUnpacking(false);
    importMaterial();
    importProxy();
    // The folder has the name that the package "taken.vpak" would get in the project, so its copy
    // has nowhere to go.
    fs::create_directories(packageFolder() + "/taken.vpak");
    // Kept so that fullDisk can put it back: the limit holds for the whole process and would
    // otherwise cut short the files that later cases write.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    using Block = std::function<void(const std::string& destination, bool blocks)>;
    // Blocking takes away the write bits and then the capability, since root would write
    // regardless of the bits. A rename over the file needs write permission on its folder only, so
    // the file's own protection has to be noticed separately.
    const Block readOnly = [](const std::string& destination, bool blocks) {
        using fs::perms;
        const perms readable = perms::owner_read | perms::group_read | perms::others_read;
        fs::permissions(destination, blocks ? readable : readable | perms::owner_write);
        overridePermissions(!blocks);
    };
    const Block readOnlyFolder = [](const std::string& destination, bool blocks) {
        using fs::perms;
        // The owner keeps the right to enter the folder, because failedImport reads the package
        // files while the block is on. Without the write bit no file can be created or renamed in
        // it.
        const perms entered = perms::owner_read | perms::owner_exec | perms::group_read | perms::others_read;
        fs::permissions(fs::path(destination).parent_path(), blocks ? entered : entered | perms::owner_write);
        overridePermissions(!blocks);
    };
    // Nothing to switch: the folder "taken.vpak" stands there from the start of the test.
    const Block folder = [](const std::string&, bool) {};
    // `handler` keeps the former signal handler from the blocking call to the unblocking one,
    // which is why the lambda is mutable.
    const Block fullDisk = [&usual, handler = SIG_DFL](const std::string&, bool blocks) mutable {
        // Only the soft limit is lowered. A lowered hard limit could not be raised again without
        // privileges.
        const rlimit tiny{16, usual.rlim_max};
        // A write beyond the limit raises SIGXFSZ, which ends the process by default; ignored, it
        // lets the write fail with an error. The signal is ignored before the limit drops and
        // handled again after the limit is back, so the small limit never meets the default
        // handler.
        if (blocks)
            handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, blocks ? &tiny : &usual);
        if (!blocks)
            std::signal(SIGXFSZ, handler);
    };

    // The disk takes 16 bytes. A small package fills it only when its copy is closed; this one, far larger than the
    // buffer of an open file, fills it while the copy is written.
    const Build shelf = [](Graph& graph) {
        for (int index = 0; index < 200; ++index)
            painted(add(graph, Type::DiffuseMaterial, ("paint" + std::to_string(index)).c_str()), {1, 0, 0});
    };

    for (const std::string node : {"skin", "prop"}) {
        const std::string own = node + ".vpak";
        // The cases are built anew for each node, since `own` differs. Cases without a fourth
        // value use greenBall.
        const struct {
            std::string file, reason;
            const Block& block;
            Build build = greenBall;
        } cases[] = {
            {own, "the destination file is read-only", readOnly},
            {"taken.vpak", "the destination is a folder", folder},
            {"fresh.vpak", "the package folder is read-only", readOnlyFolder},
            {own, "there is no space left for the destination file", fullDisk},
            {own, "there is no space left for the destination file", fullDisk, shelf},
        };
        for (const auto& [file, reason, block, build] : cases) {
            const std::string destination = packageFolder() + "/" + file;
            // The source is written before the block begins, because the limit on file sizes would
            // hit this file as well.
            const std::string source = writePackage("other/" + file, build);
            block(destination, true);
            const Strings errors = failedImport(node, source);
            block(destination, false);
            // A material says no more, as it always has.
            const std::string error = "Vantor: Error copying VPAK file";
            // For "prop" and the second case this expects "Vantor: Error copying VPAK file: the
            // destination is a folder: " and then the quoted path of taken.vpak.
            EXPECT_THAT(errors,
                        ElementsAre(node == "skin" ? error : error + ": " + reason + ": \"" + destination + "\""))
                << reason;
        }
    }
}

TEST_F(PackageImport, KeepsItsTextWhenItsCopyCanNotTakeThePlaceOfTheProjectsFile)
{
    setUnpacking(false);
    importMaterial();
    importProxy();
    for (const std::string node : {"skin", "prop"}) {
        const std::string output = node + (node == "skin" ? ".outMaterial" : ".outGeo");
        const std::string text = melString("getAttr " + node + ".vpakData");
        const std::string graph = engine::control::dump(computed(output).graphOwner());
        std::string destination = packageFolder() + "/" + node + ".vpak";

        // Something else puts a folder in the file's place while the new package is read.
        MSelectionList list;
        MObject object;
        list.add(node.c_str());
        list.getDependNode(0, object);
        // The import changes the node's attributes before its copy takes the file's place, and
        // this callback uses the gap between the two. It may run for several changes, but once the
        // folder stands there is no regular file left, so the later calls do nothing.
        const auto intrude = [](MNodeMessage::AttributeMessage, MPlug&, MPlug&, void* path) {
            const std::string& file = *static_cast<const std::string*>(path);
            if (fs::is_regular_file(file) && fs::remove(file))
                fs::create_directory(file);
        };
        // The callback gets the address of `destination`, so the string must live until
        // removeCallback.
        const MCallbackId callback = MNodeMessage::addAttributeChangedCallback(object, intrude, &destination);
        const Strings others = filesBelow(packageFolder());
        // failedImport doesn't fit here, since the package files do change. The MEL catch returns
        // 1 for a failed command and lets the script go on; the host's own message is still
        // reported, so it is expected below.
        EXPECT_EQ(melInt("catch(`" + importCommand(node, writePackage("other/" + node + ".vpak", greenBall)) + "`)"),
                  1);
        MMessage::removeCallback(callback);

        // By the time the copy fails the node's attributes have been touched, so the import has to
        // put the former text back.
        EXPECT_EQ(melString("getAttr " + node + ".vpakData"), text);
        EXPECT_EQ(engine::control::dump(computed(output).graphOwner()), graph);
        const std::string error = "Vantor: Error copying VPAK file";
        EXPECT_THAT(
            takeErrors(),
            ElementsAre(node == "skin" ? error : error + ": the destination is a folder: \"" + destination + "\"",
                        HasSubstr("The command failed.")));
        // Only the file that the callback removed may be missing, and the folder in its place is
        // not listed. For "skin" the list goes from prop.vpak and skin.vpak to prop.vpak; for
        // "prop" it goes from prop.vpak to nothing.
        Strings left = others;
        std::erase(left, node + ".vpak");
        EXPECT_EQ(filesBelow(packageFolder()), left) << "no copy waits";
    }
}

TEST_F(PackageImport, AProxyThatCopiesANewPackageLetsGoOfTheFormerAtOnce)
{
    importProxy();
    const std::string former = engine::control::dump(engineNode("prop").graphOwner());
    // A file in the project is read where it is, and the engine keeps the former package until it is asked for the
    // new one.
    mel(importCommand("prop", writePackage("project/assets/VpakFiles/green.vpak", greenBall)));
    // engineNode looks at the graph without computing the output, so it shows the state right
    // after the command. The call to computed below is what brings the new package in.
    EXPECT_EQ(engine::control::dump(engineNode("prop").graphOwner()), former);
    EXPECT_THAT(engine::control::dump(&computed("prop.outGeo")), HasSubstr("green"));

    // This file lies outside the project and has to be copied. The graph is then down to its bare
    // linker until the output is computed, which brings back the content the test started with.
    mel(importCommand("prop", tempPath("in/prop.vpak")));
    EXPECT_EQ(engine::control::dump(engineNode("prop").graphOwner()),
              "Standard \"prop\"\n  GeometryOutputLinker \"prop\"\n");
    EXPECT_EQ(engine::control::dump(computed("prop.outGeo").graphOwner()), former);
}

TEST_F(PackageImport, ReportsWhatTheEngineRefusesAndHarmsNone)
{
    setUnpacking(false);
    importMaterial();
    importProxy();
    // Differs from the packages that the nodes hold, so that a half-finished import would show in
    // the compared graphs.
    const Build other = [](Graph& graph) {
        Node* ball = add(graph, Type::SphereLight, "other");
        ball->connectTo(Pin::Material, painted(add(graph, Type::DiffuseMaterial, "green"), {0, 1, 0}));
    };
    for (const std::string node : {"skin", "prop"}) {
        const std::string inNode = " (node \"" + node + "\").";
        const std::string path = writePackage("other/" + node + ".vpak", other);
        // The linker's type depends on the node, and only the creation of that type is made to
        // fail; other nodes can still be created.
        const NodeType linker = node == "skin" ? Type::MaterialOutputLinker : Type::GeometryOutputLinker;
        EXPECT_THAT(failedImport(node, path, {.graphCreation = true}),
                    ElementsAre("Vantor: Error creating import graph" + inNode));
        EXPECT_THAT(failedImport(node, path, {.nodeCreation = {linker}}), ElementsAre(HasSubstr("output node.")));
        EXPECT_THAT(failedImport(node, path, {.exporting = true}),
                    ElementsAre("Vantor: Can't translate the VPAK file" + inNode));

        // Here Maya refuses instead of the engine: a locked plug can't be set. failedImport only
        // reads the attribute, so the lock doesn't disturb its comparisons.
        mel("setAttr -lock true " + node + ".vpakData");
        EXPECT_THAT(failedImport(node, path),
                    ElementsAre(HasSubstr("Vantor: Error setting plug value (node \"" + node + "\"): ")));
        mel("setAttr -lock false " + node + ".vpakData");
    }
}

TEST_F(PackageImport, CopiesIntoTheProjectButNeverOntoItself)
{
    const std::string project = tempPath("a \"quoted\" project");
    fs::create_directories(project);
    // MEL needs the quotes in the path escaped, while the file system calls above take the plain
    // name. The raw string passes the backslashes on to MEL.
    mel("workspace -openWorkspace \"" + tempPath(R"(a \"quoted\" project)") + "\"");
    const std::string folder = project + "/assets/VpakFiles";

    importMaterial();
    // No setting has been changed yet, and in that state a material's import leaves no package
    // folder behind.
    EXPECT_FALSE(fs::exists(folder));

    mel("setAttr vantorSettings.SceneSpecificSettings 1; setAttr vantorSettings.UnpackVpakRes 0");
    host::control::pumpIdle();
    const std::string original = readFile(tempPath("in/skin.vpak"));
    // MEL turns the doubled backslash into one, so the import gets "in\skin.vpak" and has to treat
    // the backslash as a separator on Linux too.
    mel(importCommand("skin", tempPath(R"(in\\skin.vpak)")));
    EXPECT_EQ(readFile(folder + "/skin.vpak"), original);

    // Through the link, the project's own file has a second path. A comparison of the path strings
    // would miss that, and copying a file onto itself can empty it.
    fs::create_directory_symlink(folder, tempPath("link"));
    mel("createNode vantorVpakProxy -n prop");
    for (const char* node : {"skin", "prop"}) {
        mel(importCommand(node, tempPath("link/skin.vpak")));
        EXPECT_EQ(readFile(folder + "/skin.vpak"), original);
    }
    // A copy is named after its source file and not after the node, so importing through "prop"
    // adds no prop.vpak.
    EXPECT_THAT(filesBelow(folder), ElementsAre("skin.vpak"));
}

TEST_F(PackageImport, RendersAndReopensWithoutTheFiles)
{
    addCube("box", "0 0 1", -5);
    importMaterial([](Graph& graph) { painted(add(graph, Type::DiffuseMaterial), {0, 1, 0}); });
    importProxy();
    // listRelatives returns an array, so the proxy's transform is read from its first element.
    // Moving it aside puts the box and the proxy in different parts of the picture, each with its
    // own colour.
    mel("select box; hyperShade -assign skin; string $above[] = `listRelatives -parent prop`;"
        "setAttr ($above[0] + \".tx\") 5");
    const Picture before = renderFrame();
    EXPECT_EQ(before.hueAt(8, 12), "green");
    EXPECT_EQ(before.hueAt(24, 12), "red");

    mel("file -rename \"" + tempPath("scene.ma") + "\"; file -save -type mayaAscii");
    // Both the source files and the project's copies go, and the restart clears what was in
    // memory. Only the text saved in the scene can still supply the packages.
    fs::remove_all(tempPath("in"));
    fs::remove_all(packageFolder());
    restartWithPlugin();
    mel("file -open -force \"" + tempPath("scene.ma") + "\"");
    EXPECT_EQ(renderFrame().pixels, before.pixels);
}

TEST_F(PackageImport, ShowsInARunningRender)
{
    importProxy();
    EXPECT_EQ(startIpr().centreHue(), "red");
    // Hides the fixture's function of the same name and builds the same ball with unnamed nodes.
    const auto greenBall = [](Graph& graph) {
        Node* ball = add(graph, Type::SphereLight);
        ball->setPinValue(Pin::Radius, 2.0f);
        ball->connectTo(Pin::Material, painted(add(graph, Type::DiffuseMaterial), {0, 1, 0}));
    };
    // Nothing but the import touches the scene here, so the import itself has to make the running
    // render pick up the new geometry.
    mel(importCommand("prop", writePackage("green.vpak", greenBall)));
    EXPECT_EQ(finishedPicture().centreHue(), "green");
}

TEST_F(PackageImport, TakesWhatWasStoredInTheLocalDatabase)
{
    addCube("box", "0 0 1");
    mel("createNode vantorChecksTexture -n checks; connectAttr checks.outTex boxMaterial.Diffuse");
    // No database folder is set yet, so storing must fail.
    melError("vantor -sdb boxMaterial");

    fs::create_directories(tempPath("db"));
    mel("setAttr vantorSettings.SceneSpecificSettings 1");
    mel("setAttr -type \"string\" vantorSettings.vntLocDbPath \"" + tempPath("db") + "\"");
    host::control::pumpIdle();
    // Storing the same material twice must not overwrite the first file: the second one gets the
    // suffix "_2". A texture can be stored as well as a material.
    mel("vantor -sdb boxMaterial; vantor -sdb boxMaterial; vantor -sdb checks");
    melError("vantor -sdb box");
    EXPECT_THAT(filesBelow(tempPath("db")), ElementsAre("boxMaterial.vpak", "boxMaterial_2.vpak", "checks.vpak"));

    const std::string stored = engine::control::dump(&engineNode("boxMaterial"));
    mel("createNode vantorVpakMaterial -n skin; " + importCommand("skin", tempPath("db/boxMaterial.vpak")));
    // The linker belongs to the new node, so the comparison starts at the node behind it, which
    // must match the stored material.
    EXPECT_EQ(engine::control::dump(computed("skin.outMaterial").inputNode(Pin::Input)), stored);
}

} // namespace
