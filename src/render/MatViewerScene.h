// The material viewer's scene in the engine: a render target of its own with a camera, one swatch object and lights.
// It owns those nodes, and keeps every swatch object and light for the next preview. Main thread only.
#pragma once

#include <maya/MObjectHandle.h>
#include <maya/MUuid.h>
#include <vantor/Values.h>

#include <map>

class MMatrix;
namespace Vantor {
class ApiNode;
}

class MatViewerScene {
public:
    MatViewerScene() { newScene(); }
    ~MatViewerScene();
    MatViewerScene(const MatViewerScene&) = delete;
    MatViewerScene& operator=(const MatViewerScene&) = delete;

    /// Makes the target and its group where they are missing. False if the engine can't.
    bool newScene();
    Vantor::ApiNode* target() const { return m_pRenderTarget; }
    bool isEmpty() const { return !m_pMeshScatter && m_LightsMap.empty(); }

    /// Takes the kernel from the settings node.
    void beginUpdate();
    /// One pixel while there is no size.
    void setFilmSize(unsigned width, unsigned height);
    /// The settings node's environment; given an image file, a copy of it that shows that image.
    void exportEnvironment(const MString& image);

    /// Converts the mesh unless that id has been converted before, and makes it the one on show.
    void compileMesh(const MObject& mesh, int swatchObjectId);
    void forgetCurrentMesh() { m_pMeshScatter = nullptr; }
    void placeMesh(const MMatrix& matrix);
    /// A shader that is not one of ours leaves the swatch objects without a material.
    void setMaterial(const MObject& shader);

    /// Any light becomes a small glowing cube.
    void compileLight(const MObject& light, const MUuid& id);
    void placeLight(const MUuid& id, const MMatrix& matrix);

    // The camera (MatViewerCamera.cpp).

    bool compileCamera(const MObject& camera, unsigned width, unsigned height);
    bool placeCamera(const MMatrix& matrix);
    /// False without a camera, or if its film fit is unknown.
    bool fitFieldOfView(unsigned width, unsigned height);

private:
    struct compareMUuid {
        bool operator()(const MUuid& first, const MUuid& second) const;
    };

    /// The node of that type on a pin of the target, made if there is none. Null on failure.
    Vantor::ApiNode* requireInput(Vantor::PinId pin, Vantor::NodeType type);
    Vantor::ApiNode* camera() const;
    void linkMaterial(Vantor::ApiNode* scatter) const;

    Vantor::ApiNode* m_pRenderTarget = nullptr;
    /// Its first pin is the swatch object's, and the lights follow.
    Vantor::ApiNode* m_pMeshGroup = nullptr;
    // These hold scatter nodes, each of which places one mesh.
    std::map<int, Vantor::ApiNode*> m_MeshMap;
    std::map<MUuid, Vantor::ApiNode*, compareMUuid> m_LightsMap;
    Vantor::ApiNode* m_pMeshScatter = nullptr;

    Vantor::Matrix<float> m_aMeshMatrix = Vantor::Matrix<float>::identity();
    /// The Maya node, since its engine node may be gone by the next update.
    MObjectHandle m_Material;
    unsigned m_uiLightCount = 0; // added in this update

    MObjectHandle m_CameraObject;
    double m_dHorizontalAperture = 1, m_dVerticalAperture = 1, m_dFocalLength = 35; // millimetres
    double m_dCameraScale = 1;
    int m_iFilmFit = 1;
};
