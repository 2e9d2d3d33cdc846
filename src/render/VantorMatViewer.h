// The renderer of the Hypershade's material viewer.
//
// It builds the scene that Maya describes as an engine scene of its own, beside the user's. The engine renders one
// target at a time, so the viewer takes it with each update and gives it back when the preview is done or stopped.
// Everything but imageReadyCallback() runs on the main thread.
#pragma once

#include "core/IdleEvent.h"
#include "render/MatViewerScene.h"

#include <maya/MPxRenderer.h>
#include <maya/MSpinLock.h>
#include <vantor/RenderResults.h>

class VantorMatViewer : public MPxRenderer {
public:
    static void* creator() { return static_cast<MPxRenderer*>(new VantorMatViewer); }
    ~VantorMatViewer() override;

    MStatus startAsync(const JobParams& params) override;
    MStatus stopAsync() override;
    bool isRunningAsync() override { return m_bRunning; }

    MStatus beginSceneUpdate() override;
    MStatus translateMesh(const MUuid& id, const MObject& node) override;
    MStatus translateLightSource(const MUuid& id, const MObject& node) override;
    MStatus translateCamera(const MUuid& id, const MObject& node) override;
    MStatus translateEnvironment(const MUuid&, EnvironmentType) override { return MS::kSuccess; }
    MStatus translateTransform(const MUuid& id, const MUuid& childId, const MMatrix& matrix) override;
    MStatus translateShader(const MUuid& id, const MObject& node) override;
    MStatus setProperty(const MUuid&, const MString&, bool) override { return MS::kSuccess; }
    MStatus setProperty(const MUuid& id, const MString& name, int value) override;
    MStatus setProperty(const MUuid&, const MString&, float) override { return MS::kSuccess; }
    /// The environment's image is the only text that Maya sends.
    MStatus setProperty(const MUuid& id, const MString& name, const MString& value) override;
    MStatus setShader(const MUuid&, const MUuid&) override { return MS::kSuccess; }
    MStatus setResolution(unsigned width, unsigned height) override;
    MStatus endSceneUpdate() override;

    MStatus destroyScene() override;
    bool isSafeToUnload() override { return !m_bRunning; }

private:
    static void imageReadyCallback(const Vantor::ApiArray<Vantor::ApiRenderImage>& images, void* viewer);
    /// False if the image is not to be shown.
    bool show(const Vantor::ApiRenderImage& image);
    void reportProgress(float share);

    bool holdsEngine() const;
    void giveEngineBack();

    MatViewerScene m_Scene;
    MUuid m_CameraId, m_MeshId;
    MObjectHandle m_MeshObject;
    MString m_sEnvironmentImage;
    double m_dSceneScale = 1;
    bool m_bRunning = false;
    bool m_bTookEngine = false;
    IdleEvents m_HandBack;

    MSpinLock m_BufferLock; // guards the next three, which only the main thread writes
    unsigned m_uiWidth = 0, m_uiHeight = 0;
    bool m_bHasScene = false;
};
