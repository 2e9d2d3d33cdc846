// A renderer for the Hypershade's material viewer. Deregistering it deletes its instance.
#pragma once

#include <maya/MString.h>

#include <memory>

class MMatrix;
class MObject;
class MUuid;
namespace host {
struct ViewerDisplay;
}

class MPxRenderer {
public:
    enum EnvironmentType { kIBL };

    struct JobParams {
        MString description;
    };

    struct ProgressParams {
        MString description;
        float progress = 0; // negative hides the bar
    };

    /// The bottom row comes first, and both ends belong to the region.
    struct RefreshParams {
        unsigned width = 0, height = 0;
        unsigned left = 0, right = 0, bottom = 0, top = 0;
        unsigned channels = 0, bytesPerChannel = 0;
        void* data = nullptr;
    };

    MPxRenderer();
    virtual ~MPxRenderer() = default;

    virtual MStatus startAsync(const JobParams& params) = 0;
    virtual MStatus stopAsync() = 0;
    virtual bool isRunningAsync() = 0;

    virtual MStatus beginSceneUpdate() = 0;
    virtual MStatus translateMesh(const MUuid& id, const MObject& node) = 0;
    virtual MStatus translateLightSource(const MUuid& id, const MObject& node) = 0;
    virtual MStatus translateCamera(const MUuid& id, const MObject& node) = 0;
    virtual MStatus translateEnvironment(const MUuid& id, EnvironmentType type) = 0;
    virtual MStatus translateTransform(const MUuid& id, const MUuid& childId, const MMatrix& matrix) = 0;
    virtual MStatus translateShader(const MUuid& id, const MObject& node) = 0;
    virtual MStatus setProperty(const MUuid& id, const MString& name, bool value) = 0;
    virtual MStatus setProperty(const MUuid& id, const MString& name, int value) = 0;
    virtual MStatus setProperty(const MUuid& id, const MString& name, float value) = 0;
    virtual MStatus setProperty(const MUuid& id, const MString& name, const MString& value) = 0;
    virtual MStatus setShader(const MUuid& id, const MUuid& shaderId) = 0;
    virtual MStatus setResolution(unsigned width, unsigned height) = 0;
    virtual MStatus endSceneUpdate() = 0;

    virtual MStatus destroyScene() = 0;
    virtual bool isSafeToUnload() = 0;

    // Any thread may call these two.
    void progress(const ProgressParams& params);
    /// Takes whole images of four floats a pixel.
    void refresh(const RefreshParams& params);

    // For the host.
    host::ViewerDisplay& hostDisplay() const { return *m_display; }

private:
    std::shared_ptr<host::ViewerDisplay> m_display;
};
