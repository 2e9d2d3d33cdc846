/*
 * Turns a Mesh into the setAttr statements of a Maya ASCII file, appended to one string. writeMesh
 * fixes the order: UV and colour sets, points, edges, normals, faces, then creases. Faces go after
 * the edges and sets because they refer to both by index. An empty list yields no statement, so a
 * mesh without creases has no crease lines.
 */
#include "scene/MeshStatements.h"

#include "commands/ValueText.h"

#include <maya/MDistance.h>

#include <algorithm>

namespace host {
namespace {

// The count must be at least 1: count - 1 is unsigned and would wrap at zero, so the callers
// return first on an empty list. For "vt" and 8 items this gives setAttr -s 8 ".vt[0:7]".
std::string rangedSetAttr(const std::string& attribute, std::size_t count, const std::string& type)
{
    return "\tsetAttr -s " + std::to_string(count) + " \"." + attribute + "[0:" + std::to_string(count - 1) + "]\"" +
           (type.empty() ? "" : " -type \"" + type + "\"");
}

template <class ItemText>
void writeList(std::string& out, const std::string& attribute, std::size_t count, const std::string& type,
               ItemText itemText)
{
    constexpr std::size_t kItemsPerLine = 4;
    if (count == 0)
        return;
    out += rangedSetAttr(attribute, count, type);
    // Items 0 to 3 share a line and item 4 opens the next, as 4 % 4 is 0.
    for (std::size_t i = 0; i < count; ++i)
        out += (i % kItemsPerLine == 0 ? "\n\t\t" : " ") + itemText(i);
    out += ";\n";
}

std::string vectorText(const MFloatVector& vector, double scale = 1)
{
    return numberText(float(vector.x * scale)) + " " + numberText(float(vector.y * scale)) + " " +
           numberText(float(vector.z * scale));
}

// One channel means alpha alone, three mean RGB, and any other count gives RGB followed by alpha.
// The choice has to agree with the channel count that writeSets puts in "rprt".
std::string colorText(const MColor& color, int channels)
{
    const std::string rgb = vectorText({color.r, color.g, color.b});
    return channels == 1 ? numberText(color.a) : channels == 3 ? rgb : rgb + " " + numberText(color.a);
}

void writeSets(const Mesh& mesh, std::string& out)
{
    for (std::size_t index = 0; index < mesh.uvSets.size(); ++index) {
        const UvSet& set = mesh.uvSets[index];
        const std::string element = "uvst[" + std::to_string(index) + "]";
        out += "\tsetAttr \"." + element + ".uvsn\" -type \"string\" " + mel::quote(set.name) + ";\n";
        writeList(out, element + ".uvsp", set.u.size(), "float2",
                  [&](std::size_t i) { return numberText(set.u[i]) + " " + numberText(set.v[i]); });
    }
    for (std::size_t index = 0; index < mesh.colorSets.size(); ++index) {
        const ColorSet& set = mesh.colorSets[index];
        const std::string element = "clst[" + std::to_string(index) + "]";
        out += "\tsetAttr \"." + element + ".clsn\" -type \"string\" " + mel::quote(set.name) + ";\n";
        out += "\tsetAttr \"." + element + ".rprt\" " + std::to_string(set.channels) + ";\n";
        writeList(out, element + ".clsp", set.colors.size(), "",
                  [&](std::size_t i) { return colorText(set.colors[i], set.channels); });
    }
}

template <class Set>
void writeCornerIds(std::string& out, const std::string& record, const std::vector<Set>& sets, int first, int size)
{
    for (std::size_t index = 0; index < sets.size(); ++index) {
        // A set without ids has nothing to slice, and subspan would run past its end.
        if (sets[index].cornerIds.empty())
            continue;
        // Ids lie corner by corner in the same order as the mesh's corners, so the face's first
        // and size pick out its own.
        const auto ids = std::span(sets[index].cornerIds).subspan(first, size);
        // A negative id marks a corner without an entry. If the whole face has none, the record is
        // left out; if some corners have one, the negative ids are written too, to keep the count
        // equal to size.
        if (std::ranges::max(ids) < 0)
            continue;
        out += "\n\t\t" + record + " " + std::to_string(index) + " " + std::to_string(size);
        for (const int id : ids)
            out += " " + std::to_string(id);
    }
}

void writeFaces(const Mesh& mesh, std::string& out)
{
    if (mesh.faceSizes.empty())
        return;
    out += rangedSetAttr("fc", mesh.faceSizes.size(), "polyFaces");
    mesh.forEachFace([&](int, int first, int size) {
        out += "\n\t\tf " + std::to_string(size);
        for (int corner = first; corner < first + size; ++corner) {
            const int edge = mesh.cornerEdges[corner];
            // The sign tells which way the face runs along the edge. Edge 5 from vertex 2 to 3 is
            // written as 5 if the corner is at vertex 2 and as -6 if it is at vertex 3. The extra
            // -1 lets edge 0 be reversed, as -1.
            out += " " + std::to_string(mesh.edges[edge].from == mesh.cornerVertices[corner] ? edge : -edge - 1);
        }
        writeCornerIds(out, "mu", mesh.uvSets, first, size);
        writeCornerIds(out, "mc", mesh.colorSets, first, size);
    });
    out += ";\n";
}

void writeCreases(std::string& out, const std::string& attribute, const std::string& component,
                  const std::map<int, double>& creases)
{
    if (creases.empty())
        return;
    out += "\tsetAttr \"." + attribute + "\" -type \"dataPolyComponent\" Index_Data " + component + " " +
           std::to_string(creases.size());
    for (const auto& [index, sharpness] : creases)
        out += "\n\t\t" + std::to_string(index) + " " + numberText(sharpness);
    out += ";\n";
}

} // namespace

void writeMesh(const Mesh& mesh, std::string& out)
{
    writeSets(mesh, out);
    // Points are lengths and go out in the current UI unit; normals are directions and are not
    // scaled.
    const double scale = MDistance::internalToUI(1);
    writeList(out, "vt", mesh.points.size(), "", [&](std::size_t i) { return vectorText(mesh.points[i], scale); });
    writeList(out, "ed", mesh.edges.size(), "", [&](std::size_t i) {
        const MeshEdge& edge = mesh.edges[i];
        return std::to_string(edge.from) + " " + std::to_string(edge.to) + (edge.smooth ? " 1" : " 0");
    });
    writeList(out, "n", mesh.lockedNormals.size(), "float3",
              [&](std::size_t i) { return vectorText(mesh.lockedNormals[i]); });
    writeFaces(mesh, out);
    writeCreases(out, "cd", "Edge", mesh.edgeCreases);
    writeCreases(out, "cvd", "Vertex", mesh.vertexCreases);
}

} // namespace host
