/*
 * Reduces the shading groups of all instances to one material count and, for faces, one index
 * array per time sample. `queryInstances` asks each instance in turn and compares it with the
 * first. A material count of 0 tells its callers that there is nothing to tell faces apart by, and
 * they fall back on a single slot or, for a plane, on none.
 */
#include "translators/geometry/PolygonShaders.h"

#include "core/Report.h"
#include "translators/geometry/PolygonData.h"

#include <algorithm>

namespace {

struct Assignment {
    std::vector<MObjectArray> instanceShaders;
    /// Those of the last instance, as many as the first has.
    MIntArray faceIndices;
    /// 0 also when the instances disagree.
    unsigned materialCount = 0;
};

Assignment queryInstances(const ShadedShape& shape, bool compareFaces)
{
    Assignment result{std::vector<MObjectArray>(shape.instanceCount)};
    unsigned indexCount = 0;
    for (unsigned instance = 0; instance < shape.instanceCount; ++instance) {
        MObjectArray& groups = result.instanceShaders[instance];
        MString problem;
        // Each instance overwrites the index array, so the lengths of the first are kept apart for
        // comparing.
        if (const MStatus status = shape.getConnectedShaders(instance, groups, result.faceIndices); !status) {
            problem = status.errorString();
        } else if (instance == 0) {
            result.materialCount = groups.length();
            indexCount = result.faceIndices.length();
        } else if (groups.length() != result.materialCount) {
            problem = "different amount of shaders for different insances";
        } else if (compareFaces && result.faceIndices.length() != indexCount) {
            problem = "different amount of shader-to-poly indices";
        }

        if (problem.length() > 0) {
            reportWarning("Vantor: Error getting shaders of object " + inQuotes(shape.name) + ": " + problem);
            result.materialCount = 0;
            break;
        }
    }
    // After a mismatch the array can have another length, say 4 where the first instance had 6.
    // `collectPolygonShaders` overwrites all elements with 0 in that case, because the material
    // count is 0.
    result.faceIndices.setLength(indexCount);
    return result;
}

} // namespace

ShadingData collectPolygonShaders(const ShadedShape& shape, const std::vector<MIntArray>& faces,
                                  OnFaceMismatch onMismatch)
{
    auto [instanceShaders, indices, materialCount] = queryInstances(shape, true);
    ShadingData shading{std::move(instanceShaders)};

    // `faces` must hold at least one sample.
    const unsigned faceCount = faces.front().length();
    // Maya's indices describe one set of faces and can't fit samples that differ, so every face
    // goes to slot 0.
    if (std::ranges::any_of(faces, [&](const MIntArray& sample) { return sample.length() != faceCount; })) {
        shading.faceMaterials = zerosLike(faces);
        shading.setMaterialCount(1);
        return shading;
    }

    if (materialCount > 0 && indices.length() != faceCount) {
        reportWarning("Vantor: Number of poly-to-shader indices is not the same as number of polygons in object " +
                      inQuotes(shape.name) + ".");
        if (onMismatch == OnFaceMismatch::UseOneMaterial)
            materialCount = 0;
    }
    // With 4 indices for 6 faces, `UseWhatFits` keeps 4, while `UseOneMaterial` makes 6, which all
    // turn into 0 below because the material count was just set to 0.
    indices.setLength(onMismatch == OnFaceMismatch::UseWhatFits ? std::min(indices.length(), faceCount) : faceCount);
    // With two groups, 1, -1, 0 becomes 1, 0, 0: a face without a group takes the first slot.
    for (int& index : indices)
        index = materialCount < 2 ? 0 : std::max(index, 0);

    // The copies must be made before the move empties `indices`.
    shading.faceMaterials.assign(faces.size() - 1, indices);
    shading.faceMaterials.push_back(std::move(indices));
    shading.setMaterialCount(std::max(materialCount, 1u));
    return shading;
}

ShadingData collectPlaneShaders(const ShadedShape& shape)
{
    Assignment assignment = queryInstances(shape, false);
    ShadingData shading{std::move(assignment.instanceShaders)};
    for (MObjectArray& groups : shading.instanceShaders)
        groups.setLength(std::min(groups.length(), 1u));
    // Unlike a mesh, a plane can end up with no slot: when the first instance has no group, or
    // when the instances disagree.
    shading.setMaterialCount(std::min(assignment.materialCount, 1u));
    return shading;
}
