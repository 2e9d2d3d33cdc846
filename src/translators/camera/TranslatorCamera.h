// Translates a Maya camera into one of the engine's six cameras, which `vntCamType` chooses.
#pragma once

#include "translators/base/TranslatorSpecificBase.h"
#include "translators/camera/CameraAttributes.h"
#include "translators/camera/CameraPlugs.h"
#include "translators/camera/CameraView.h"

struct CameraSetting;
namespace Vantor {
class ApiRootNodeGraph;
}

class TranslatorCamera : public TranslatorSpecificBase<TranslatorCamera>, public CameraAttributes {
public:
    static KindDescription describe();
    /// Adds the attributes, and prepares the cameras that the scene already has.
    static bool initTranslator();

    explicit TranslatorCamera(const MObject& camera);
    bool setNode(const MObject& camera) override;
    bool isObjectAnimationIdiot() const override { return m_bTimeWarpEnabled; }

    // Live updates (TranslatorCameraUpdates.cpp).

    static bool wantsToBeReTranslatedWhenPlugGotChanged(const MObject& camera, const MPlug& plug);
    static bool nodeGotDirty(const MObject& camera, const MPlug& plug, bool isRendering, bool isNew);
    static void worldMatrixModified(const MObject& camera, bool isRendering);
    static void nodeAdded(const MObject& camera);
    static void nodeRemoved(const MObject& camera);
    static void nodeRenamed(const MObject& camera, const MString& previousName);
    /// The geometry is scaled by the main placement, but each camera by itself.
    static void sceneScaleChanged();
    /// Makes every camera-mapped image texture compute again.
    static void refreshCamMappedImageTextures();

    // OSL cameras (TranslatorCameraOsl.cpp).

    /// Copies the shader text that the engine's editor left in the camera's node into `vntOslCode`.
    static bool storeOslCodeChanges(const MObject& camera);

    // Export (TranslatorCameraExport.cpp). After a failure, the copies made so far stay in the graph.

    /// Appends `target`, which belongs to `graph`, to `targets`, and then a copy of it for each translated camera
    /// other than its own.
    static bool convertCamerasToTargets(Vantor::ApiNode* target, Vantor::ApiRootNodeGraph* graph,
                                        std::vector<Vantor::ApiNode*>& targets, int width, int height);
    /// Gives the target the resolution and the camera's overrides. An unknown camera is only warned about.
    static bool setCameraSpecificSettingsToExportTarget(const char* cameraName, Vantor::ApiRootNodeGraph* graph,
                                                        Vantor::ApiNode* target, int width, int height);

protected:
    bool createVantorNode(bool& needsData) override;
    bool preSamplingProcessing() override;
    bool processOneSample(double frame, std::size_t index) override;
    bool compile() override;
    void clearCollectedData() override;

private:
    /// One element for each time sample. A value with fewer components leaves the others 0.
    using Samples = std::vector<Vantor::Vec3<float>>;

    /// A setting that the camera's kind uses, and what was read of it.
    struct Channel {
        const CameraSetting& setting;
        MPlug plug;
        /// A setting that is not sampled has one, and a texture input none.
        Samples values;
        Vantor::ApiNode* texture = nullptr;
    };

    struct KindTraits {
        bool hasView() const { return type == Vantor::Type::ThinLensCamera || type == Vantor::Type::UniversalCamera; }
        bool hasClipping() const { return hasView() || type == Vantor::Type::PanoramicCamera; }
        bool isOsl() const { return type == Vantor::Type::OslCamera || type == Vantor::Type::OslBakingCamera; }
        bool isBaking() const { return type == Vantor::Type::BakingCamera || type == Vantor::Type::OslBakingCamera; }

        Vantor::NodeType type;
        const char* word; ///< names the kind in messages
    };

    /// Reports a failure.
    static bool forEachCamera(void (*visit)(const MObject& camera));
    /// Null for a value that is no CameraKind, as a file or a connection may bring.
    static const KindTraits* traitsOf(int kind);

    /// The camera's engine node of that kind, with its shader if the kind has one. Null on failure.
    static Vantor::ApiNode* requestCameraNode(const MObject& camera, const KindTraits& kind, bool forceShader);

    /// Fills an empty `vntOslCode` with the built-in shader.
    static bool requireOslCode(const MObject& camera, MString& code);
    /// Unless `force` is set, does nothing while the plugs hold what the node was last given, so that text typed into
    /// the engine's editor stays. False when the plugs can't be read. A shader that does not compile is only reported.
    static bool loadOslShader(Vantor::ApiNode& oslNode, const MObject& camera, bool force);
    void sendOslParameters() const;

    void selectChannels();
    std::array<Samples*, 7> computedSamples();
    bool readUnsampled(Channel& channel) const;
    bool sampleView(const MDGContext& context, double frame, std::size_t index);
    void sampleFrame(const MDGContext& context, double frame, std::size_t index);

    bool sendChannel(const Channel& channel) const;
    bool sendSamples(Vantor::PinId pin, const Samples& samples, const Vantor::Vec3<float>& fallback = {}) const;
    bool sendFrame() const;
    bool sendView() const;

    CameraPlugs m_Plugs;
    int m_iCamType = CameraKind::ThinLens;
    const KindTraits* m_pKind = nullptr;
    ViewSetup m_ViewSetup;

    std::vector<Channel> m_aChannels;
    Samples m_aPosition, m_aTarget, m_aUp;
    Samples m_aNearClip, m_aFarClip;
    Samples m_aFov, m_aLensShift;
};
