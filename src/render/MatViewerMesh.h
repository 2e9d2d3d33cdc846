// A mesh of the material viewer's scene: one sample, one material, no subdivision.
#pragma once

#include <vantor/Values.h>

#include <optional>

class MFnMesh;
namespace Vantor {
class ApiNode;
}

struct MatViewerMesh {
    /// Goes on without faulty UVs or motion vectors, after a message. Nothing if the surface itself can't be read.
    static std::optional<MatViewerMesh> of(const MFnMesh& mesh);
    static MatViewerMesh lightCube();

    void writeTo(Vantor::ApiNode* node) const;

    std::vector<Vantor::Vec3<float>> points, normals, motionVectors;
    /// A mesh without UVs has this one at every corner.
    std::vector<Vantor::Vec3<float>> uvs{{0.1f, 0.1f, 0.1f}};
    std::vector<int> faceSizes, pointIds, normalIds, uvIds;
};
