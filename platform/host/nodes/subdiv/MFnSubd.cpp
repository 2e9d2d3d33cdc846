// MFnSubd and MItSubdFace. An id holds the level in its upper half and the index in its lower half.

#include "graph/Api.h"
#include "nodes/shading/Sets.h"
#include "nodes/subdiv/Subdiv.h"

#include <maya/MFnSubd.h>
#include <maya/MItSubdFace.h>
#include <maya/MObjectArray.h>

using namespace host;

namespace {

using SubdivPtr = std::shared_ptr<const Subdiv>;

// Level 2 and index 5 give 2 * 4294967296 + 5 = 8589934597. The index must fit in 32 bits, or it
// would run into the level.
MUint64 idOf(std::size_t level, std::size_t index)
{
    return MUint64{level} << 32 | index;
}

std::size_t levelOf(MUint64 id)
{
    return id >> 32;
}

/// Null if the surface has no such item.
template <class Item>
const Item* find(const SubdivPtr& surface, std::vector<Item> SubdivLevel::*member, MUint64 id)
{
    // `member` chooses the list to search, so that faces, points and normals share the same checks
    // of level and index.
    if (!surface || levelOf(id) >= surface->levels.size())
        return nullptr;
    const std::vector<Item>& items = surface->levels[levelOf(id)].*member;
    // The conversion drops the upper half and leaves the index.
    const auto index = static_cast<std::uint32_t>(id);
    return index < items.size() ? &items[index] : nullptr;
}

SubdivPtr surfaceOf(const MObject& object)
{
    // A shape is evaluated through its outSubdiv plug; anything else is taken as a data object
    // that carries the surface itself.
    const Node* shape = object.hasFn(MFn::kSubdiv) ? toNode(object) : nullptr;
    const Value value = shape ? shape->plug("outSubdiv").read() : fromDataObject(object);
    const Subdiv* surface = value.content<Subdiv>();
    // The pointer aims at the surface but shares ownership of the data around it, so the surface
    // lives as long as the pointer is held.
    return surface ? SubdivPtr(value.data(), surface) : nullptr;
}

} // namespace

MStatus MFnSubd::setObject(const MObject& object)
{
    if (!object.hasFn(MFn::kSubdivData))
        return MFnDagNode::setObject(object);
    // Bare data has no place in the DAG, so a path left from an earlier object is cleared.
    m_path = {};
    m_object = object;
    return MS::kSuccess;
}

SubdivPtr MFnSubd::surface(MStatus* status) const
{
    SubdivPtr found = surfaceOf(m_object);
    succeedIf(found != nullptr, status);
    return found;
}

unsigned MFnSubd::levelMaxCurrent(MStatus* status) const
{
    const SubdivPtr whole = surface(status);
    // The surface is taken to have at least one level. The answer 0 also stands for no surface,
    // and only the status tells them apart.
    return whole ? static_cast<unsigned>(whole->levels.size() - 1) : 0;
}

bool MFnSubd::polygonHasChildren(MUint64 polygon, MStatus* status) const
{
    // Judged by level alone: with levels 0 to 2, a face of level 1 has children and one of level 2
    // has none.
    return succeedIf(find(surface(), &SubdivLevel::faces, polygon), status, MS::kInvalidParameter) &&
           levelOf(polygon) < levelMaxCurrent();
}

MStatus MFnSubd::polygonVertices(MUint64 polygon, MUint64Array& vertices) const
{
    const auto* face = find(surface(), &SubdivLevel::faces, polygon);
    if (!face)
        return MS::kInvalidParameter;
    // A face refers to points of its own level, so the ids are built with the level of the
    // polygon.
    vertices.clear();
    for (const int vertex : face->vertices)
        vertices.append(idOf(levelOf(polygon), vertex));
    return MS::kSuccess;
}

bool MFnSubd::polygonHasVertexUVs(MUint64 polygon, MStatus* status) const
{
    const auto* face = find(surface(), &SubdivLevel::faces, polygon);
    return succeedIf(face, status, MS::kInvalidParameter) && !face->uvs.empty();
}

MStatus MFnSubd::polygonGetVertexUVs(MUint64 polygon, MDoubleArray& u, MDoubleArray& v) const
{
    const auto* face = find(surface(), &SubdivLevel::faces, polygon);
    if (!face || face->uvs.empty())
        return MS::kFailure;
    u.clear();
    v.clear();
    for (const MVector& uv : face->uvs) {
        u.append(uv.x);
        v.append(uv.y);
    }
    return MS::kSuccess;
}

bool MFnSubd::vertexIsValid(MUint64 vertex, MStatus* status) const
{
    // The status tells whether there is a surface. An unknown vertex answers false with a
    // successful status.
    return find(surface(status), &SubdivLevel::points, vertex) && !injectedFailure("MFnSubd::vertexIsValid");
}

MStatus MFnSubd::vertexPositionGet(MUint64 vertex, MPoint& position, MSpace::Space space) const
{
    const MVector* point = find(surface(), &SubdivLevel::points, vertex);
    MMatrix matrix;
    // `position` is written only when both the vertex and the matrix for `space` are found.
    if (!point || !matrixTo(space, matrix))
        return MS::kFailure;
    position = MPoint(*point) * matrix;
    return MS::kSuccess;
}

MStatus MFnSubd::vertexNormal(MUint64 vertex, MVector& normal) const
{
    const MVector* found = find(surface(), &SubdivLevel::normals, vertex);
    if (!found)
        return MS::kInvalidParameter;
    normal = *found;
    return MS::kSuccess;
}

MStatus MFnSubd::getConnectedShaders(unsigned instance, MObjectArray& shadingGroups, MUint64Array& faces,
                                     MIntArray& indices) const
{
    // Memberships belong to instances of a DAG node, so a bare data object fails here.
    if (!m_object.hasFn(MFn::kSubdiv) || instance >= instanceCount(true))
        return MS::kFailure;
    shadingGroups.clear();
    for (const Membership& membership : membershipsOf(*hostNode(), static_cast<int>(instance), true))
        shadingGroups.append(toMObject(membership.set));

    faces.clear();
    MItSubdFace face(m_object);
    // The faces listed are those of the finest level; setLevel also starts the iterator at its
    // first face.
    for (face.setLevel(levelMaxCurrent()); !face.isDone(); face.next())
        faces.append(face.index());
    // Each face gets the same entry: 0 for the first shading group, or -1 if the instance has
    // none.
    indices = MIntArray(faces.length(), shadingGroups.length() > 0 ? 0 : -1);
    return MS::kSuccess;
}

MItSubdFace::MItSubdFace(const MObject& subdiv, MStatus* status) : m_surface(surfaceOf(subdiv))
{
    succeedIf(m_surface != nullptr, status, MS::kInvalidParameter);
}

MStatus MItSubdFace::setLevel(unsigned level)
{
    // A level that the surface lacks is not reported here; isDone is then true at once.
    m_level = level;
    return reset();
}

MStatus MItSubdFace::reset()
{
    m_face = 0;
    return m_surface ? MS::kSuccess : MS::kFailure;
}

bool MItSubdFace::isDone(MStatus* status) const
{
    succeedIf(m_surface != nullptr, status);
    // The end is where no face has the current id, which also covers a missing surface or level.
    return !find(m_surface, &SubdivLevel::faces, idOf(m_level, m_face));
}

MStatus MItSubdFace::next()
{
    // Refusing to step past the end keeps the position at the face count at most.
    if (isDone())
        return MS::kFailure;
    ++m_face;
    return MS::kSuccess;
}

MUint64 MItSubdFace::index(MStatus* status) const
{
    // 0 is also the id of the first face of level 0, so the status or isDone must be used to
    // recognise the end.
    return succeedIf(!isDone(), status) ? idOf(m_level, m_face) : 0;
}
