// The legacy viewport's and the UV editor's side of drawing with a hardware shader.
#include "commands/Lookup.h"
#include "graph/Api.h"
#include "ui/drawing/DrawLog.h"

#include <maya/MFnMesh.h>
#include <maya/MGeometryList.h>
#include <maya/MRenderProfile.h>
#include <maya/MUIDrawManager.h>

namespace host {

/// Every corner of a polygon becomes a vertex, and every polygon a fan.
struct GeometryBuilder {
    static MGeometryList build(const MFnMesh& mesh, const MGeometryRequirements& required)
    {
        // Positions, normals and texture coordinates are all laid out one entry per polygon
        // corner, in the same order, so a single index list serves them all.
        MGeometryList list;
        MGeometry& geometry = list.m_geometries.emplace_back();
        MIntArray sizes, ids;
        mesh.getVertices(sizes, ids);
        if (sizes.length() > 0)
            geometry.m_primitives.push_back(fans(sizes));

        if (MFloatPointArray points; required.m_positionDimension && mesh.getPoints(points))
            geometry.m_position = vectors(points, ids);
        if (MFloatVectorArray normals; required.m_normalDimension && mesh.getNormals(normals)) {
            // Overwrites sizes and ids, so the positions have to be built before this. The sizes
            // remain corners per polygon, as textureCoordinates needs them below.
            mesh.getNormalIds(sizes, ids);
            geometry.m_normal = vectors(normals, ids);
        }
        for (const MString& uvSet : required.m_uvSets)
            geometry.m_texCoords[uvSet.asChar()] = textureCoordinates(mesh, uvSet, sizes);
        return list;
    }

    // Here first is the index of a polygon's first corner. Sizes {4, 3} give (0, 1, 2) and (0, 2,
    // 3) for the quad, then (4, 5, 6) for the triangle. A polygon with fewer than three corners
    // adds nothing.
    static MGeometryPrimitive fans(const MIntArray& sizes)
    {
        MGeometryPrimitive triangles;
        for (unsigned polygon = 0, first = 0; polygon < sizes.length(); first += sizes[polygon++]) {
            for (unsigned corner = first + 2; corner < first + sizes[polygon]; ++corner)
                triangles.m_indices.insert(triangles.m_indices.end(), {first, corner - 1, corner});
        }
        return triangles;
    }

    // Repeats a shared value for each corner that uses it: ids {0, 1, 2, 0, 2, 3} turn four points
    // into a count of 6 and 18 numbers.
    static MGeometryData vectors(const auto& values, const MIntArray& ids)
    {
        MGeometryData data;
        data.m_count = static_cast<int>(ids.length());
        for (unsigned i = 0; i < ids.length(); ++i)
            data.m_values.insert(data.m_values.end(), {values[ids[i]].x, values[ids[i]].y, values[ids[i]].z});
        return data;
    }

    static MGeometryData textureCoordinates(const MFnMesh& mesh, const MString& uvSet, const MIntArray& sizes)
    {
        MGeometryData data;
        MFloatArray u, v;
        MIntArray counts, ids;
        // A UV set that is missing or has nothing assigned yields empty data instead of zeros for
        // all corners.
        if (!mesh.getUVs(u, v, &uvSet) || !mesh.getAssignedUVs(counts, ids, &uvSet) || ids.length() == 0)
            return data;
        for (unsigned polygon = 0, next = 0; polygon < sizes.length(); ++polygon) {
            for (int corner = 0; corner < sizes[polygon]; ++corner, ++data.m_count) {
                // A polygon without UVs has a count of 0 and no ids, so its corners get (0, 0) and
                // next stays put. With sizes {4, 3} and counts {0, 3}, four zero pairs come first
                // and the triangle then takes ids 0 to 2. Skipping them would shift later corners
                // against their positions.
                const int id = counts[polygon] ? ids[next++] : -1;
                data.m_values.insert(data.m_values.end(), {id < 0 ? 0 : u[id], id < 0 ? 0 : v[id]});
            }
        }
        return data;
    }
};

namespace {

MPxHardwareShader& requireShader(const std::string& name)
{
    MPxHardwareShader* shader = MPxHardwareShader::getHardwareShaderPtr(toMObject(requireNode(name)));
    if (!shader)
        throw Error("'" + name + "' is no hardware shader.");
    return *shader;
}

} // namespace

control::Drawing control::drawShaded(const std::string& shaderName, const std::string& mesh)
{
    MPxHardwareShader& shader = requireShader(shaderName);
    MPxHardwareShader::ShaderContext context;
    // The name may be that of a transform, which is extended to its shape.
    MDagPath::getAPathTo(toMObject(extendToShape(requireTarget(mesh)).node), context.path);
    MGeometryRequirements required;
    // A shader that lacks the OpenGL profile or refuses its requirements gives an empty drawing,
    // and render isn't called.
    if (!shader.profile().hasRenderer(MRenderProfile::kMayaOpenGL) || !shader.populateRequirements(context, required))
        return {};

    MGeometryList geometry = GeometryBuilder::build(MFnMesh(context.path), required);
    // render runs first, as the argument, so finish gathers the calls it has logged.
    return service<DrawLog>().finish(!shader.render(geometry).error());
}

control::Drawing control::drawShaderImage(const std::string& shaderName, Viewport viewport, std::array<float, 4> region,
                                          MPxHardwareShader::RenderParameters parameters)
{
    MPxHardwareShader& shader = requireShader(shaderName);
    MStringArray images;
    // Asks for images on Maya's default UV set, and the first one offered is drawn.
    if (!shader.getAvailableImages({}, "map1", images) || images.length() == 0)
        return {};

    int width = 0, height = 0;
    // The region holds two opposite corners as u, v, u, v.
    floatRegion corners = {{region[0], region[1]}, {region[2], region[3]}};
    MHWRender::MUIDrawManager manager;
    // The legacy overload draws with OpenGL calls, the other through the draw manager. Both end up
    // in the same DrawLog, so the result is read alike.
    const MStatus status = viewport == Viewport::Legacy
                               ? shader.renderImage({}, images[0], corners, parameters, width, height)
                               : shader.renderImage({}, manager, images[0], corners, parameters, width, height);
    Drawing drawing = service<DrawLog>().finish(!status.error());
    drawing.imageWidth = width;
    drawing.imageHeight = height;
    return drawing;
}

} // namespace host

const MGeometryData& MGeometry::texCoord(const MString& uvSetName) const
{
    // Static because a reference is returned: asking for an unknown set gives empty data that
    // outlives the call.
    static const MGeometryData none;
    const auto found = m_texCoords.find(uvSetName.asChar());
    return found == m_texCoords.end() ? none : found->second;
}

MGeometry& MGeometryList::geometry(int setupFlags)
{
    host::service<host::DrawLog>().record(__func__, setupFlags);
    // The flags are only logged. at() throws if the current index lies beyond the list.
    return m_geometries.at(m_current);
}
