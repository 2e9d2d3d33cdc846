/*
 * Keeps set membership wholly in graph connections, and changes it by making and breaking them.
 * Adding and removing first turn a path into the instances it stands for, then walk each
 * instance's links and settle them one at a time. A face group is not edited in place: its link is
 * broken, and the faces that remain are linked again as a new group. Shading groups exclude each
 * other, so an addition first withdraws the new faces from the other shading groups. Reading works
 * from either end, from the set's arrays or from one instance's plugs.
 */
#include "nodes/shading/Sets.h"

#include "graph/AttributeBuilder.h"
#include "graph/Graph.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/mesh/MeshShape.h"

#include <numeric>

namespace host {
namespace {

bool isShadingGroup(const Node& set)
{
    return set.hasFn(MFn::kShadingEngine);
}

// A whole instance connects from the instObjGroups element itself, so the name of the source
// attribute is enough to tell the two kinds of link apart.
bool isFaceGroup(const Plug& source)
{
    return source.attribute->name == "objectGroups";
}

Plug instancePlug(const Node& node, int instance)
{
    return node.plug("instObjGroups").element(instance);
}

/// The connections from an instance to sets; those of the whole instance first.
std::vector<Connection> linksOf(const Plug& instance)
{
    // The result is a snapshot. Callers break links and append new groups while they loop over it,
    // and would lose their place if they walked the live plugs instead.
    std::vector<Plug> sources{instance};
    const Plug groups = instance.child("objectGroups");
    for (const int index : groups.elements())
        sources.push_back(groups.element(index));
    std::vector<Connection> links;
    for (const Plug& source : sources)
        for (const Plug& destination : source.destinations())
            if (destination.attribute->name == "dagSetMembers")
                links.push_back({source, destination});
    return links;
}

/// History may carry the faces of a group; otherwise the shape lists them.
std::vector<int> facesOfGroup(const Plug& group)
{
    // Only meshes have faces here; a group on another shape answers none, which the readers below
    // take as no membership.
    if (!group.node->hasFn(MFn::kMesh))
        return {};
    const MeshPtr mesh = evaluatedMesh(*group.node);
    const auto carried = mesh->faceGroups.find(group.child("objectGroupId").read().toInt());
    // The faces in the mesh count only while objectGroupId is fed by a connection. An unconnected
    // id may happen to match a group in the mesh, and then the component list on the shape
    // decides.
    if (carried != mesh->faceGroups.end() && group.child("objectGroupId").source())
        return carried->second;
    return facesIn(group.child("objectGrpCompList").read(), static_cast<int>(mesh->faceSizes.size()));
}

/// Takes a membership away, and answers the faces that it had.
std::vector<int> unlink(const Connection& link, bool wantFaces)
{
    // The faces must be read before the link is broken, because the group element that lists them
    // may be removed below.
    std::vector<int> faces;
    if (wantFaces && isFaceGroup(link.source)) {
        faces = facesOfGroup(link.source);
    } else if (wantFaces) {
        // A whole instance lists no faces, so they are spelled out: a mesh of 6 faces gives 0 to
        // 5, from which the caller can subtract.
        faces.resize(faceCount(*link.source.node));
        std::iota(faces.begin(), faces.end(), 0);
    }
    graph().disconnect(link.source, link.destination);
    // A group can feed more than one set, so its element goes only when its last connection has
    // gone.
    if (isFaceGroup(link.source) && !link.source.isSource())
        link.source.remove();
    return faces;
}

void linkFaces(const Plug& instance, Node& set, const std::vector<int>& faces)
{
    // An empty list must not become a group. Callers pass one when a withdrawal leaves nothing
    // over.
    if (faces.empty())
        return;
    const Plug groups = instance.child("objectGroups");
    const Plug group = groups.element(groups.nextElement());
    group.child("objectGrpCompList").set(makeData(MFn::kComponentListData, faceList(faces)));
    appendConnection(group, set.plug("dagSetMembers"));
}

/// Takes `faces`, or with none the whole instance, out of the membership.
void withdraw(const Plug& instance, const Connection& link, const std::vector<int>& faces)
{
    // If the group shares no face with `faces`, subtracting changes nothing, and the group keeps
    // its element and connection.
    if (!faces.empty() && isFaceGroup(link.source) && subtract(faces, facesOfGroup(link.source)) == faces)
        return;
    // Taking faces {0, 1} from a whole instance of 6 breaks the whole link and links {2, 3, 4, 5}
    // to the same set as a group. With no faces given, unlink answers none, so nothing is linked
    // again.
    linkFaces(instance, *link.destination.node, subtract(unlink(link, !faces.empty()), faces));
}

void addInstance(Node& set, const DagPath& path, std::vector<int> faces)
{
    const Plug instance = instancePlug(path.node(), path.instanceNumber());
    // `faces` grows below with what the set already held, but other shading groups must lose only
    // what was asked for. Adding {3} to a set that holds {1, 2} ends in one group {1, 2, 3}, while
    // the others give up just face 3.
    const std::vector<int> added = faces;
    bool holdsWhole = false;
    for (const Connection& link : linksOf(instance)) {
        if (link.destination.node != &set) {
            if (isShadingGroup(set) && isShadingGroup(*link.destination.node))
                withdraw(instance, link, added);
        } else if (isFaceGroup(link.source)) {
            // When the whole instance is being added, the old faces are not wanted: the group is
            // dropped and the link below replaces it.
            faces = unite(faces, unlink(link, !added.empty()));
        } else {
            holdsWhole = true;
        }
    }
    // The set already has the whole instance, so a further link would only repeat it. The other
    // shading groups have been dealt with by now.
    if (holdsWhole)
        return;
    if (added.empty())
        appendConnection(instance, set.plug("dagSetMembers"));
    else
        linkFaces(instance, set, faces);
}

/// The instances that `path` stands for in `set`.
std::vector<DagPath> instancesFor(const Node& set, const DagPath& path)
{
    // An ordinary set holds the transform itself. For a shading group the search goes down through
    // child transforms, and a branch with no suitable shape adds nothing.
    if (!isShadingGroup(set) || path.node().isShape())
        return {path};
    std::vector<DagPath> shapes;
    for (Node* child : path.node().children()) {
        const bool shaded = !child->hasFn(MFn::kCamera) && !child->hasFn(MFn::kLight) &&
                            child->apiType() != MFn::kLocator && !child->plug("intermediateObject").read().toBool();
        if (shaded)
            std::ranges::copy(instancesFor(set, path.child(*child)), std::back_inserter(shapes));
    }
    return shapes;
}

Plug linkOfPlainMember(const Node& set, const Node& member)
{
    for (const Plug& destination : member.plug("message").destinations())
        if (destination.node == &set && destination.attribute->name == "dnSetMembers")
            return destination;
    return {};
}

} // namespace

void addToSet(Node& set, const SelectionItem& member)
{
    if (member.node->isDag()) {
        for (const DagPath& path : instancesFor(set, member.path))
            addInstance(set, path, member.faces);
    } else if (isShadingGroup(set)) {
        throw Error("'" + member.node->name() + "' is not renderable, and cannot be added to '" + set.name() + "'.");
    } else if (!linkOfPlainMember(set, *member.node)) {
        // The link is looked up first, so adding a node twice leaves a single connection.
        appendConnection(member.node->plug("message"), set.plug("dnSetMembers"));
    }
}

void removeFromSet(Node& set, const SelectionItem& member)
{
    if (!member.node->isDag()) {
        if (const Plug destination = linkOfPlainMember(set, *member.node))
            graph().disconnect(destination.source(), destination);
        return;
    }
    // withdraw may link the remaining faces to this same set. The inner loop runs over a snapshot,
    // so it does not meet that new group.
    for (const DagPath& path : instancesFor(set, member.path)) {
        const Plug instance = instancePlug(path.node(), path.instanceNumber());
        for (const Connection& link : linksOf(instance))
            if (link.destination.node == &set)
                withdraw(instance, link, member.faces);
    }
}

std::vector<SelectionItem> membersOf(const Node& set)
{
    std::vector<SelectionItem> members;
    for (const Plug& source : sourcesOf(set.plug("dagSetMembers"))) {
        // The first index is the instance number; a negative one is read as instance 0.
        const auto path = pathOfInstance(*source.node, std::max(source.indices[0], 0));
        if (!path || source.attribute->root().name != "instObjGroups")
            continue;
        // Groups without faces are left out, since an empty list would read as the whole instance.
        if (!isFaceGroup(source))
            members.push_back(SelectionItem::of(*path));
        else if (const std::vector<int> faces = facesOfGroup(source); !faces.empty())
            members.push_back(SelectionItem::of(*path, faces));
    }
    for (const Plug& source : sourcesOf(set.plug("dnSetMembers")))
        members.push_back(SelectionItem::of(*source.node));
    return members;
}

std::vector<Membership> membershipsOf(const Node& node, int instance, bool shadingGroupsOnly)
{
    std::vector<Membership> memberships;
    for (const auto& [source, destination] : linksOf(instancePlug(node, instance))) {
        if (shadingGroupsOnly && !isShadingGroup(*destination.node))
            continue;
        if (!isFaceGroup(source))
            memberships.push_back({destination.node});
        else if (std::vector<int> faces = facesOfGroup(source); !faces.empty())
            memberships.push_back({destination.node, std::move(faces)});
    }
    return memberships;
}

// The face numbers are carried over unchanged, so `to` needs the same face order as `from`.
// Shading groups that share out the faces of `from` do not disturb each other, as each takes only
// its own numbers.
void copyMemberships(const DagPath& from, const DagPath& to)
{
    for (const Membership& membership : membershipsOf(from.node(), from.instanceNumber()))
        addInstance(*membership.set, to, membership.faces);
}

Node& createShadingGroup(const std::string& name, const std::string& infoName)
{
    Node& group = graph().createNode("shadingEngine", name);
    group.plug("renderableOnlySet").set(true);
    appendConnection(group.plug("partition"), graph().findPlug("renderPartition.sets"));
    graph().connect(group.plug("message"), graph().createNode("materialInfo", infoName).plug("shadingGroup"));
    return group;
}

void appendConnection(const Plug& source, const Plug& array)
{
    graph().connect(source, array.element(array.nextElement()));
}

// Unconnected elements are skipped, so a position in the result is not an index of the array.
std::vector<Plug> sourcesOf(const Plug& array)
{
    std::vector<Plug> sources;
    for (const int index : array.elements())
        if (const Plug source = array.element(index).source())
            sources.push_back(source);
    return sources;
}

void registerSetTypes(NodeTypes& types)
{
    using namespace attr;
    NodeType& set = types.add("objectSet", "node", MFn::kSet);
    set.defaultName = "set#";
    addAll(set, {message("dagSetMembers", "dsm").list(), message("dnSetMembers", "dnsm").list(),
                 message("groupNodes", "gn").list(), message("partition", "pa"), string("annotation", "an"),
                 integer("memberWireframeColor", "mwc", -1), boolean("renderableOnlySet", "ro"),
                 boolean("verticesOnlySet", "vo"), boolean("edgesOnlySet", "eo"), boolean("facetsOnlySet", "fo"),
                 boolean("editPointsOnlySet", "epo"), boolean("isLayer", "il")});
    addAll(types.add("shadingEngine", "objectSet", MFn::kShadingEngine),
           {message("surfaceShader", "ss"), message("volumeShader", "vs"), message("displacementShader", "ds"),
            message("imageShader", "is")});
    addAll(types.add("partition", "node", MFn::kPartition),
           {message("sets", "st").list(), string("annotation", "an"), integer("partitionType", "pt")});
    addAll(types.add("materialInfo", "node", MFn::kMaterialInfo),
           {message("shadingGroup", "sg"), message("material", "m"), message("texture", "t").list(),
            message("textureChannel", "tc")});
}

} // namespace host
