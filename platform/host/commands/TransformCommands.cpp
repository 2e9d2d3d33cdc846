/*
 * Reads and writes the placement of transforms in local or world space, and answers for bounding
 * boxes and the up axis. Numbers arrive in UI units and sceneVector converts them; writeChannel
 * then serves xform as well as move, rotate and scale, using readChannel for relative changes and
 * toLocal for world values. Channels are told apart by address, so the constants must be passed on
 * by reference or pointer and not copied.
 */
#include "commands/AttributeTypes.h"
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "commands/ValueText.h"
#include "graph/Error.h"
#include "mel/Interpreter.h"
#include "nodes/dag/Transform.h"

#include <maya/MEulerRotation.h>

#include <algorithm>

namespace host {
namespace {

/// A flag of xform, and the attribute that it sets.
struct Channel {
    const char* shortFlag;
    const char* flag;
    const char* attribute;
    Unit unit;
};

constexpr Channel kTranslation{"t", "translation", "translate", Unit::Distance};
constexpr Channel kRotation{"ro", "rotation", "rotate", Unit::Angle};
constexpr Channel kScale{"s", "scale", "scale", Unit::None};
constexpr Channel kShear{"sh", "shear", "shear", Unit::None};
constexpr Channel kRotatePivot{"rp", "rotatePivot", "rotatePivot", Unit::Distance};
constexpr Channel kScalePivot{"sp", "scalePivot", "scalePivot", Unit::Distance};
// The order decides which flag answers a query that gives several: scale comes before translation.
// It also makes -pivots write the scale pivot first.
constexpr const Channel* kChannels[] = {&kScalePivot, &kScale, &kShear, &kRotatePivot, &kRotation, &kTranslation};

// The index is the value of the rotateOrder attribute and of MEulerRotation::RotationOrder, so the
// entries must keep their places: "zxy" is 2.
constexpr const char* kRotateOrders[] = {"xyz", "yzx", "zxy", "xzy", "yxz", "zyx"};

struct Manner {
    bool world = false;
    bool relative = false;
};

// Needs at least three values and ignores the rest, which lets placeCommand pass its numbers and
// object names together.
MVector sceneVector(const std::vector<mel::Value>& values, Unit unit)
{
    const auto component = [&](std::size_t axis) { return fromUiUnit(mel::numberArgument(values[axis]), unit); };
    return {component(0), component(1), component(2)};
}

mel::FloatArray uiNumbers(std::initializer_list<MVector> vectors, Unit unit)
{
    mel::FloatArray numbers;
    for (const MVector& vector : vectors)
        numbers.insert(numbers.end(), {toUiUnit(vector.x, unit), toUiUnit(vector.y, unit), toUiUnit(vector.z, unit)});
    return numbers;
}

std::vector<DagPath> transformsOrSelection(const mel::StringArray& names)
{
    // Placement belongs to transforms, so the path of a shape moves up to its parent.
    std::vector<DagPath> paths = pathsOrSelection(names);
    for (DagPath& path : paths)
        if (path.node().isShape())
            path = path.parent();
    return paths;
}

MEulerRotation::RotationOrder rotateOrderOf(const Node& node)
{
    return transformationOf(node).eulerRotation().order;
}

bool isPivot(const Channel& channel)
{
    return &channel == &kRotatePivot || &channel == &kScalePivot;
}

MVector readChannel(const DagPath& path, const Channel& channel, bool world)
{
    const MVector local = path.node().plug(channel.attribute).readVector();
    if (!world)
        return local;
    // Translation is in the parent's space, a pivot in the object's own space, hence the two
    // matrices. Under a parent moved by 10 in x, a translate of 2 reads as 12.
    if (&channel == &kTranslation || isPivot(channel))
        return MVector(MPoint(local) * (isPivot(channel) ? path.inclusiveMatrix() : path.exclusiveMatrix()));

    const MTransformationMatrix parts(path.inclusiveMatrix());
    // Angles taken from a matrix need not be in the node's rotate order, so they are reordered to
    // match its attribute.
    if (&channel == &kRotation)
        return parts.eulerRotation().reorder(rotateOrderOf(path.node())).asVector();
    double numbers[3];
    &channel == &kScale ? parts.getScale(numbers, MSpace::kWorld) : parts.getShear(numbers, MSpace::kWorld);
    return {numbers[0], numbers[1], numbers[2]};
}

MVector toLocal(const DagPath& path, const Channel& channel, const MVector& value)
{
    if (&channel == &kTranslation || isPivot(channel))
        return MVector(MPoint(value) * (isPivot(channel) ? path.inclusiveMatrix() : path.exclusiveMatrix()).inverse());
    // Under an identity parent matrix the angles stay as given. Going through a matrix would lose
    // whole turns: 720 degrees would come back as 0.
    if (&channel != &kRotation || path.exclusiveMatrix() == MMatrix::identity)
        return value;
    const MEulerRotation::RotationOrder order = rotateOrderOf(path.node());
    const MMatrix parentTurn = MTransformationMatrix(path.exclusiveMatrix()).asRotateMatrix();
    // With row vectors the world rotation is local times parent, so multiplying by the parent's
    // inverse on the right leaves the local part.
    const MTransformationMatrix local(MEulerRotation(value, order).asMatrix() * parentTurn.inverse());
    return local.eulerRotation().reorder(order).asVector();
}

void writeChannel(const DagPath& path, const Channel& channel, MVector value, Manner manner)
{
    // Scale and shear are written as local values even if the call asks for world space.
    const bool world = manner.world && &channel != &kScale && &channel != &kShear;
    if (manner.relative) {
        // The current value is read in the same space as the new one. Scale is relative by factor,
        // the others by sum: 2 and 3 give a scale of 6, but a translation of 5.
        const MVector now = readChannel(path, channel, world);
        value = &channel == &kScale ? MVector(now.x * value.x, now.y * value.y, now.z * value.z) : now + value;
    }
    Node& node = path.node();
    const MVector local = world ? toLocal(path, channel, value) : value;
    if (isPivot(channel)) { // the object stays where it is
        // Taken before the pivot attribute changes: the balance argument, true below, makes Maya
        // work out the translation that makes up for the move from the old pivot.
        MTransformationMatrix parts = transformationOf(node);
        if (&channel == &kRotatePivot)
            parts.setRotatePivot(local, MSpace::kTransform, true);
        else
            parts.setScalePivot(local, MSpace::kTransform, true);
        node.plug("rotatePivotTranslate").setVector(parts.rotatePivotTranslation(MSpace::kTransform));
        node.plug("scalePivotTranslate").setVector(parts.scalePivotTranslation(MSpace::kTransform));
    }
    node.plug(channel.attribute).setVector(local);
}

mel::FloatArray boxNumbers(const std::vector<DagPath>& paths, bool world)
{
    MBoundingBox all;
    for (const DagPath& path : paths) {
        MBoundingBox box = boundingBoxOf(path.node());
        // The node's box is taken to be in its parent's space, hence the exclusive matrix. The
        // result is aligned to the axes, so it can be larger than a rotated object.
        if (world)
            box.transformUsing(path.exclusiveMatrix());
        all.expand(box);
    }
    return uiNumbers({MVector(all.min()), MVector(all.max())}, Unit::Distance);
}

// Answers one question per call, in the order of these tests: matrix, box, rotate order, then the
// channels in table order.
mel::Value queryTransform(const DagPath& path, const mel::Arguments& arguments)
{
    const bool world = arguments.has("worldSpace");
    if (arguments.has("matrix")) {
        const MMatrix matrix = world ? path.inclusiveMatrix() : path.node().plug("matrix").read().toMatrix();
        return toMel(Attribute(), matrix);
    }
    if (arguments.has("boundingBox"))
        return boxNumbers({path}, world);
    if (arguments.has("rotateOrder"))
        return kRotateOrders[rotateOrderOf(path.node())];
    for (const Channel* channel : kChannels)
        if (arguments.has(channel->flag))
            return uiNumbers({readChannel(path, *channel, world)}, channel->unit);
    throw Error("xform needs a flag that says what to query.");
}

void applyFlag(const DagPath& path, const mel::Arguments::Use& use, Manner manner)
{
    const std::string& flag = use.flag->longName;
    if (flag == "matrix") {
        const MMatrix matrix = parseValues("matrix", use.values, 1)->front().toMatrix();
        manner.world ? setWorldMatrix(path, matrix) : setLocalMatrix(path.node(), matrix);
    } else if (flag == "rotateOrder") {
        const auto order = std::ranges::find(kRotateOrders, use.values.front().toString());
        if (order == std::end(kRotateOrders))
            throw Error("Invalid rotate order: " + use.values.front().toString());
        // The angles in rotate are not converted here, so the same three numbers may now mean
        // another orientation.
        path.node().plug("rotateOrder").set(int(order - std::begin(kRotateOrders)));
    }
    // No channel is named matrix or rotateOrder, so nothing more happens after those branches.
    // -pivots matches two channels and writes the same point to both.
    for (const Channel* channel : kChannels)
        if (flag == channel->flag || (flag == "pivots" && isPivot(*channel)))
            writeChannel(path, *channel, sceneVector(use.values, channel->unit), manner);
}

mel::Value xform(const mel::Arguments& arguments)
{
    const std::vector<DagPath> paths = transformsOrSelection(arguments.objectNames());
    if (arguments.isQuery())
        return queryTransform(paths.front(), arguments);
    // Flags take effect one after another, so a later one builds on the result of an earlier one.
    // World space and relative hold for the whole call.
    for (const DagPath& path : paths)
        for (const mel::Arguments::Use& use : arguments.uses())
            applyFlag(path, use, {.world = arguments.has("worldSpace"), .relative = arguments.has("relative")});
    return {};
}

/// move, rotate and scale: three numbers, then the objects.
template <const Channel& channel, bool worldByDefault>
mel::Value placeCommand(const mel::Arguments& arguments)
{
    const mel::StringArray all = arguments.objectNames();
    const bool local = arguments.has("objectSpace") || arguments.has("localSpace");
    // -worldSpace wins over the local flags. With none of them, move works in the world, rotate
    // and scale locally.
    const Manner manner{.world = arguments.has("worldSpace") || (worldByDefault && !local),
                        .relative = arguments.has("relative")};
    // The first three objects are the numbers. minObjects in placeSyntax ensures that they exist
    // before begin() + 3 is formed.
    for (const DagPath& path : transformsOrSelection({all.begin() + 3, all.end()})) {
        MVector value = sceneVector(arguments.objects(), channel.unit);
        // The offset follows the object's own axes, but translate is in the parent's space. For an
        // object turned by 90 degrees about z, 1 0 0 becomes 0 1 0.
        if (&channel == &kTranslation && manner.relative && arguments.has("objectSpace"))
            value = value * transformationOf(path.node()).asRotateMatrix();
        writeChannel(path, channel, value, manner);
    }
    return {};
}

// Shapes are kept as given here, and the boxes are merged into one: the minimum corner, then the
// maximum corner.
mel::Value exactWorldBoundingBox(const mel::Arguments& arguments)
{
    return boxNumbers(pathsOrSelection(arguments.objectNames()), true);
}

mel::Value upAxis(const mel::Arguments& arguments)
{
    if (arguments.isQuery())
        return isZUp() ? "z" : "y";
    const std::string axis = arguments.string("axis");
    if (axis != "y" && axis != "z")
        throw Error("The up axis must be \"y\" or \"z\".");
    setZUp(axis == "z");
    return {};
}

} // namespace

void addTransformCommands(mel::Interpreter& interpreter)
{
    const std::vector<mel::Flag> manners{
        {"a", "absolute"}, {"r", "relative"}, {"ws", "worldSpace"}, {"os", "objectSpace"}, {"ls", "localSpace"}};
    const mel::Syntax placeSyntax{.flags = manners, .minObjects = 3};
    interpreter.addCommand("move", placeSyntax, placeCommand<kTranslation, true>);
    interpreter.addCommand("rotate", placeSyntax, placeCommand<kRotation, false>);
    interpreter.addCommand("scale", placeSyntax, placeCommand<kScale, false>);

    mel::Syntax xformSyntax{.flags = {{"m", "matrix", std::string(16, 'f')},
                                      {"piv", "pivots", "fff"},
                                      {"roo", "rotateOrder", "s"},
                                      {"bb", "boundingBox"}},
                            .query = true};
    xformSyntax.flags.insert(xformSyntax.flags.end(), manners.begin(), manners.end());
    // Taken from the table that the handlers search, so a channel added there gets its flag here.
    for (const Channel* channel : kChannels)
        xformSyntax.flags.push_back({channel->shortFlag, channel->flag, "fff"});
    interpreter.addCommand("xform", xformSyntax, xform);
    interpreter.addCommand("exactWorldBoundingBox", {}, exactWorldBoundingBox);
    interpreter.addCommand("upAxis", {.flags = {{"ax", "axis", "s"}, {"rv", "rotateView"}}, .query = true}, upAxis);
}

} // namespace host
