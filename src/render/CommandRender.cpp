// The flags of the `vantor` command, and what each of them does.
#include "render/CommandRender.h"

#include "core/Report.h"
#include "nodes/base/FileNode.h"
#include "nodes/lights/NodeSunSky.h"
#include "render/NodeActions.h"
#include "render/PinConstants.h"
#include "render/RenderManager.h"
#include "settings/NodeImager.h"
#include "settings/NodeKernel.h"
#include "settings/NodeLayer.h"
#include "settings/NodePasses.h"
#include "settings/NodePostProcessor.h"

#include <maya/MArgDatabase.h>
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MSelectionList.h>
#include <vantor/ApiLogManager.h>
#include <vantor/ApiRenderEngine.h>
#include <vantor/VdbInfo.h>

#include <array>
#include <optional>

namespace {

/// One flag of a call.
struct Use {
    /// `fallback` if the argument can't be read.
    template <class T>
    T get(unsigned index, T fallback = {}) const
    {
        args.getFlagArgument(flag, index, fallback);
        return fallback;
    }

    // Borrowed from doIt, so a Use must not be kept beyond the call that it was made for.
    const MArgDatabase& args;
    const char* flag;
};

/// Nothing when the flag turns out not to apply.
using Outcome = std::optional<MStatus>;

MStatus succeedIf(bool succeeded)
{
    return succeeded ? MS::kSuccess : MS::kFailure;
}

// Success is an outcome too, so the call ends here. An empty outcome would let it go on, and
// perhaps start a render.
Outcome doNothing(const Use&)
{
    return MS::kSuccess;
}

Outcome setIprCamera(const Use& use)
{
    const auto name = use.get<MString>(0);
    // An empty name counts as if the flag were absent: doIt goes on to the later flags, and
    // renders if none of them decides.
    if (name.length() == 0)
        return {};
    if (!RenderManager::isIprActive())
        return MS::kFailure;
    MSelectionList found;
    // A name that matches nothing leaves the camera as it is and is no error. An object that is
    // found but is no camera is reported below.
    if (!found.add(name) || found.isEmpty())
        return MS::kSuccess;

    MDagPath path;
    MStatus status = found.getDagPath(0, path);
    // The name may be that of the transform, while the check for a camera below needs the shape.
    if (status)
        status = path.extendToShape();
    if (!status)
        return MStatus(reportError("Vantor: Error occurred when setting current camera: ", status));
    if (!path.node().hasFn(MFn::kCamera))
        return MStatus(reportError("Vantor: No camera named " + inQuotes(name) + " found"));
    return succeedIf(RenderManager::setCamera(path));
}

Outcome pause(const Use& use)
{
    if (RenderManager::isViewportActive())
        return MS::kFailure;
    // The state is the second argument; the first, the name of the render view, is not read.
    const int state = use.get<int>(1);
    // A negative state toggles: -1 during a pause passes false, and otherwise true. From 0 up the
    // state is taken as it is, 0 as false and the rest as true.
    return succeedIf(RenderManager::pauseRender(state < 0 ? !RenderManager::isPaused() : state != 0));
}

Outcome stop(const Use&)
{
    // While the viewport render is active, stopRender is not even called and the command fails.
    return succeedIf(!RenderManager::isViewportActive() && RenderManager::stopRender(false));
}

Outcome queryIpr(const Use&)
{
    // The answer is the command's result, 1 or 0. The status is success in both cases, so a script
    // has to look at the result.
    MPxCommand::setResult(RenderManager::isIprActive() ? 1 : 0);
    return MS::kSuccess;
}

Outcome showHelp(const Use&)
{
    // This text is separate from kFlags, so a flag that is added or renamed there has to be
    // changed here by hand.
    reportInfo(R"(

"vantor" command line switches:

-help                  : this info
-v, -verbose           : verbose mode

-ie, -stop                                                     : stop rendering
-ipp, -iprpause <renderview name> <pause state>                : pause rendering
-ipr, -iprstart <renderview name> <width> <height> <cam name>  : start IPR render
-ipd, -ipreload                                                : reload IPR render

-f, -frame <double>    : frame to render
-w, -width <int>       : image width
-h, -height <int>      : image height
-nc, -ncam <string>    : camera name
-l, -layer <string>    : layer name
-qir, -qisrun          : query render running state

-gpc, -gtexcpin <pin name>                             : get value of RGB texture "inlined" to the pin
-tcp, -texcpin <pin name> <double> <double> <double>   : set value of RGB texture "inlined" to the pin
-gpf, -gtexfpin <pin name>                             : get value of Float texture "inlined" to the pin
-tfp, -texfpin <pin name> <double>                     : set value of Float texture "inlined" to the pin

)");
    return MS::kSuccess;
}

// Taking the function as a template argument gives each window a plain function of the type that
// Flag::run holds, with no state to store in the table.
template <void (*open)()>
Outcome openWindow(const Use&)
{
    open();
    return MS::kSuccess;
}

template <bool (*act)(const MObject&)>
Outcome onNode(const Use& use)
{
    const MObject node = NodeActions::findNode(use.get<MString>(0));
    // The null check comes first, so `act` is called only with a node that was found.
    return succeedIf(!node.isNull() && act(node));
}

Outcome importOrStore(const Use& use)
{
    const MObject node = NodeActions::findNode(use.get<MString>(0));
    // The second argument may be empty and is passed on as it is. EditorWindows calls the flag
    // that way to store a node's edits after its window has closed.
    return succeedIf(!node.isNull() && NodeActions::importOrStore(node, use.get<MString>(1)));
}

Outcome listVdbGrids(const Use& use)
{
    const auto path = use.get<MString>(0);
    if (path.length() == 0)
        return MS::kFailure;
    // The editor's menus pass "File" as it stands.
    const Vantor::VdbInfo file(FileNode::inWorkspace(path).asUTF8());
    MStringArray names;
    for (const Vantor::VdbGridInfo& grid : file.grids())
        names.append(grid.name().c_str());
    // A file in which no grids are listed gives an empty array and success, unlike an empty path,
    // which fails.
    MPxCommand::setResult(names);
    return MS::kSuccess;
}

Outcome openPanel(const Use& use)
{
    // Both panel flags lead here, and both are read again, so a call that carries the two passes
    // true for each, whichever the table reaches first.
    return succeedIf(CommandRender::createVantorPanel(use.args.isFlagSet("-crp"), use.args.isFlagSet("-rlp"), nullptr));
}

Outcome useSunMap(const Use& use)
{
    enum Mode { PickPlace, AttachMarker, RepaintAll };
    const int mode = use.get<int>(0);
    // Repainting concerns no single node, so it is handled before the node is looked up, and the
    // two strings that follow the mode are not read.
    if (mode == RepaintAll) {
        NodeSunSky::repaintMapWidgets();
        return MS::kSuccess;
    }
    auto* sunSky = NodeVantorBase::of<NodeSunSky>(NodeActions::findNode(use.get<MString>(1)));
    if (!sunSky)
        return MS::kFailure;
    // What the third argument means depends on the mode: the overlay to attach for 1, the picked
    // position for 0. Any other number that gets here is treated as 0.
    if (mode == AttachMarker)
        sunSky->setSunPositionMapOverlay(use.get<MString>(2));
    else
        sunSky->setSunPositionFromMap(use.get<MString>(2));
    return MS::kSuccess;
}

template <class Node>
Outcome listNodes(const Use&)
{
    MStringArray names;
    // Unfiltered, because the sun/sky is a locator and the others are not.
    for (MItDependencyNodes nodes; !nodes.isDone(); nodes.next()) {
        const MFnDependencyNode node(nodes.thisNode());
        // The type id is compared, so a node counts whatever the user has named it. Each query
        // walks through all nodes of the scene.
        if (node.typeId() == Node::id)
            names.append(node.name());
    }
    MPxCommand::setResult(names);
    return MS::kSuccess;
}

template <bool wantsColor>
Outcome getConstant(const Use& use)
{
    MDoubleArray numbers;
    const MStatus status = PinConstants::read(use.get<MString>(0), wantsColor, numbers);
    // The result is set even if the read failed, so the status returned below is what tells
    // whether the numbers count.
    MPxCommand::setResult(numbers);
    return status;
}

float constantArgument(const Use& use, unsigned index)
{
    // The literal 0.6 makes the argument be read as a double, the type that the flags declare, and
    // only then is it narrowed. It also stands in for a number that can't be read.
    return static_cast<float>(use.get(index, 0.6));
}

Outcome setColorConstant(const Use& use)
{
    // Argument 0 is the pin name, so the color components are 1 to 3: `-tcp name 0.1 0.2 0.3`
    // writes 0.1, 0.2 and 0.3 in that order.
    return PinConstants::writeColor(use.get<MString>(0), constantArgument(use, 1), constantArgument(use, 2),
                                    constantArgument(use, 3));
}

Outcome setFloatConstant(const Use& use)
{
    return PinConstants::writeFloat(use.get<MString>(0), constantArgument(use, 1));
}

// One row of the table that serves both newSyntax, which declares the flag, and doIt, which runs
// it. Adding a row is enough to do both.
struct Flag {
    const char* shortName;
    const char* longName;
    std::array<MSyntax::MArgType, 4> types;
    /// Null for a flag that at most describes the render to start.
    Outcome (*run)(const Use&) = nullptr;
};

constexpr auto kString = MSyntax::kString, kInt = MSyntax::kLong, kDouble = MSyntax::kDouble;

// Fills the unused places, so that takes(kString, kInt) gives kString, kInt, kNoArg, kNoArg. A
// fifth type would not compile in the constexpr table, since it would be written beyond the array.
template <class... Types>
constexpr std::array<MSyntax::MArgType, 4> takes(Types... types)
{
    // Written out because places left to their default would hold zero, which is not kNoArg.
    std::array<MSyntax::MArgType, 4> all{MSyntax::kNoArg, MSyntax::kNoArg, MSyntax::kNoArg, MSyntax::kNoArg};
    // With no types the fold below is empty and leaves this unused, hence the attribute.
    [[maybe_unused]] std::size_t next = 0;
    ((all[next++] = types), ...);
    return all;
}

// In the order of their precedence.
constexpr Flag kFlags[] = {
    {"-ddd", "-dummy", takes(kString), doNothing},
    {"-scc", "-scurcam", takes(kString), setIprCamera},
    {"-ipp", "-iprpause", takes(kString, kInt), pause},
    {"-ie", "-stop", takes(), stop},
    {"-qir", "-qisrun", takes(), queryIpr},
    {"-hlp", "-help", takes(), showHelp},
    {"-ns", "-nset", takes(), doNothing},
    {"-log", "-logwin", takes(), openWindow<Vantor::ApiLogManager::openVantorLogWindow>},
    {"-gc", "-gcon", takes(), openWindow<Vantor::ApiRenderEngine::openDeviceSettings>},
    {"-odb", "-vntdb", takes(), doNothing},
    {"-oi", "-vnti", takes(), doNothing},
    {"-sdb", "-svntb", takes(kString), onNode<NodeActions::storeToDb>},
    {"-vpx", "-impvpak", takes(kString, kString), importOrStore},
    {"-vpd", "-vpdlg", takes(kString), onNode<NodeActions::editGraph>},
    {"-osd", "-osdlg", takes(kString), onNode<NodeActions::editOslCode>},
    {"-crp", "-crtpan", takes(), openPanel},
    {"-rlp", "-relpan", takes(), openPanel},
    {"-vdb", "-getvdb", takes(kString), listVdbGrids},
    {"-sll", "-sllfm", takes(kInt, kString, kString), useSunMap},
    {"-qkn", "-qkernels", takes(), listNodes<NodeKernel>},
    {"-qps", "-qpasses", takes(), listNodes<NodePasses>},
    {"-qim", "-qimgrs", takes(), listNodes<NodeImager>},
    {"-qpp", "-qpprocs", takes(), listNodes<NodePostProcessor>},
    {"-qev", "-qenvirs", takes(), listNodes<NodeSunSky>},
    {"-qlr", "-qlayers", takes(), listNodes<NodeLayer>},
    {"-gpc", "-gtexcpin", takes(kString), getConstant<true>},
    {"-gpf", "-gtexfpin", takes(kString), getConstant<false>},
    {"-tcp", "-texcpin", takes(kString, kDouble, kDouble, kDouble), setColorConstant},
    {"-tfp", "-texfpin", takes(kString, kDouble), setFloatConstant},

    {"-ipr", "-iprstart", takes(kString, kInt, kInt, kString)},
    {"-ipd", "-ipreload", takes()},
    {"-l", "-layer", takes(kString)},
    {"-f", "-frame", takes(kDouble)},
    {"-nc", "-ncam", takes(kString)},

    // Accepted, and never read.
    {"-cmd", "-command", takes(kString)},
    {"-sf", "-scene", takes(kString)},
    {"-fo", "-fout", takes(kString)},
    {"-p", "-path", takes(kString)},
    {"-w", "-width", takes(kInt)},
    {"-h", "-height", takes(kInt)},
    {"-v", "-verbose", takes()},
};

} // namespace

MSyntax CommandRender::newSyntax()
{
    // All six are declared as strings because a position changes its meaning: the third is the
    // camera for a sequence, but a switch otherwise. readProcedureArguments asks for each one in
    // the type it needs.
    constexpr int renderProcedureArguments = 6;
    MSyntax syntax;
    for (int i = 0; i < renderProcedureArguments; ++i)
        syntax.addArg(kString);
    for (const auto& [shortName, longName, types, run] : kFlags)
        syntax.addFlag(shortName, longName, types[0], types[1], types[2], types[3]);
    return syntax;
}

// Walks through the table and not the command line, so the order in which a caller writes the
// flags has no effect: `-qps -qkn` lists the kernels, since that row comes first.
MStatus CommandRender::doIt(const MArgList& arguments)
{
    MStatus status;
    const MArgDatabase args(syntax(), arguments, &status);
    if (!status)
        return status;

    for (const Flag& flag : kFlags) {
        // Flags without a handler are passed over here; those that describe a render are read from
        // the same arguments once it starts.
        if (!flag.run || !args.isFlagSet(flag.shortName))
            continue;
        // This tests whether there is an outcome, not whether it is a success, so a handler that
        // fails ends the call as well and no render follows.
        if (const Outcome outcome = flag.run({args, flag.shortName}))
            return *outcome;
    }
    return parseAndStartRender(args);
}
