// The base of the scene translators, and the scene-wide state of translation.
//
// A translator is short-lived: it is bound to one Maya node, run once through translate(), and dropped. The engine
// nodes it makes outlive it and belong to the registry. Everything here runs on Maya's main thread. Frames are doubles
// in Maya's UI time unit.
//
// A new kind derives from TranslatorSpecificBase<T> and gets one row in TranslatorKinds.cpp.
#pragma once

#include "translators/base/TranslatorData.h"
#include "translators/base/VantorLoader.h"

#include <maya/MDGContext.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MSelectionList.h>
#include <maya/MString.h>

#include <functional>

class MMatrix;
class MPoint;
class MVector;
namespace Vantor {
class ApiNodeGraph;
}

/// The object layer inside an object-layer wrapper, which is made if it is missing. Null on failure.
Vantor::ApiNode* requireObjectLayer(Vantor::ApiNode& wrapper);

class TranslatorBase : public VantorLoader {
public:
    // One object (TranslatorBase.cpp, Pipeline.cpp).

    /// Binds the translator to another node, or to none. An override calls this first, then finds its own plugs.
    virtual bool setNode(const MObject& node);
    /// A new translator of the same kind.
    virtual std::unique_ptr<TranslatorBase> create(const MObject& node) = 0;
    /// Whether the object can only be sampled while Maya's current time really stands at the sample time.
    virtual bool isObjectAnimationIdiot() const { return false; }

    /// 1 when the object was translated, -1 when it needed nothing, 0 on failure.
    int translate();

    bool isMayaVisible() const;

    // The registry: which engine node stands for which Maya object (Registry.cpp).

    /// The object's engine node, made or replaced if it is not of `type`. With `wrapperOut` it sits in an object-layer
    /// wrapper, with `graphOut` in a graph of its own; never ask for both. Each callback is registered only once for
    /// an object. A failure gives null everywhere, reports nothing and drops the object's entry.
    static Vantor::ApiNode* requestVntNode(const MObject& object, Vantor::NodeType type,
                                           Vantor::ApiNode** wrapperOut = nullptr, const NodeCallbacks& callbacks = {},
                                           Vantor::ApiNodeGraph** graphOut = nullptr);
    static Vantor::ApiNode* getVntNode(const MObject& object, Vantor::ApiNode** wrapperOut = nullptr);
    /// Exchanges `dirty` with the object's flag. An unknown object counts as dirty. False only for a null object.
    static bool setNodeDirty(const MObject& object, bool& dirty);
    static void deleteVntNode(const MObject& object);
    static void deleteAllVantorNodes();
    /// Makes the next load translate every object. Unless `noReload`, a running render reloads at once.
    static bool setSceneDirty(bool noReload);

    // The engine's scene tree (SceneTree.cpp, UpAxis.cpp).

    /// The placement that carries the scene scale, and under which all that renders hangs. Null on failure.
    static Vantor::ApiNode* requestMainPlacement(bool emptyMainGroup);
    /// Hangs `node` under the placements of the object's parents, or at the top level, and nowhere else. A camera's
    /// node feeds the render target if it is m_Camera, and otherwise nothing.
    static void connectToParentTransforms(Vantor::ApiNode* node, const MObject& object);
    static void connectToChildTransforms(const MObject& object);
    /// The placement in which the objects below an instancer hang, made if it is missing. It has the instancer's
    /// matrix once the transform translator has translated the instancer. Null while the instancer has no engine node.
    static Vantor::ApiNode* requestPlacementBelow(const MObject& instancer);
    /// Sends the settings' scale factor to the main placement.
    static bool setSceneScale();
    static bool readGlobalSettings() { return setSceneScale(); }

    /// From a Z-up scene to the engine's Y-up world. They change nothing in a Y-up scene.
    static void correctUpAxis(MMatrix& matrix);
    static void correctUpAxis(MPoint& point);
    static void correctUpAxis(MVector& vector);

    // Loading a whole scene (SceneLoad.cpp). The objects are copies because a load may reset the statics below.

    static bool loadScene(MObject renderLayer, MObject camera, bool selectedOnly);
    static bool loadScene(MObject renderLayer, MObject camera, const MTime& time, bool selectedOnly);
    /// These two load the last layer again, and fail when there is none.
    static bool loadScene(MObject camera);
    static bool loadScene();
    static bool loadCameras();
    /// The render target, fed by the main placement. Null on failure.
    static Vantor::ApiNode* attachRenderTarget(bool emptyMainGroup);
    static bool checkTimeWarpEnabled();

    static void snapshotSelectedObjects();
    /// Whether the snapshot holds the object or something above it, or, for a transform, something below it.
    static bool selectedForRendering(const MObject& object);
    /// What a kind binds to in create() and setNode(): the object, or null when a selected-only load leaves it out.
    static const MObject& objectToTranslate(const MObject& object);

    // Start, stop and scene events (Lifecycle.cpp).

    static bool init();
    static bool uninit();
    static void beforeSceneOpenedCallback(void* = nullptr);
    static void sceneOpenedCallback(void* = nullptr);
    static bool newSceneCallback(void* = nullptr);
    static void beforeSceneSavedCallback(void* = nullptr);
    static MObject getRenderGlobalsSettings();
    static MObject getRenderResolutionSettings();
    /// Converts a scene of an older version in place (translators/versions). True when it is stamped as current.
    static bool doVersionConversion();

    static inline bool m_bMayaBatchMode = false;
    /// A full reload is pending, so clean objects are translated too.
    static inline bool m_bSceneIsDirty = true;
    /// Raised, with a ScopedFlag, while the plug-in itself sets plugs or moves time.
    static inline bool m_cIgnoreNodeDirtyCallback = false;
    /// Set by the first full load and never cleared.
    static inline bool m_bTimeWarpEnabled = false;
    /// By translate(), since the current pass began.
    static inline unsigned m_uiObjectsTranslated = 0;

    static inline bool m_bExportSelectedOnly = false;
    static inline MSelectionList m_SelectedObjects, m_SelectedObjectsParents;

    /// Those of the last load.
    static inline MObject m_LoadedRenderLayer, m_Camera;
    /// Bound to the scene's ":defaultRenderGlobals" and ":defaultResolution".
    static inline MFnDependencyNode m_RenderGlobalsSettings, m_RenderResolutionSettings;

protected:
    TranslatorBase(const MObject& node, const CommonAttributes& attributes);

    // What a kind does, in the order in which it is called. False ends the object's translation.

    /// Gets m_pVntNode and m_pObjectLayerWrapper from requestVntNode(). Without `needsData` nothing is sampled, and
    /// neither preSamplingProcessing() nor compile() is called.
    virtual bool createVantorNode(bool& needsData) = 0;
    /// True samples the object over the frame span whatever its `vntAnimData` says.
    virtual bool alwaysLoadAnimation() const { return false; }
    /// With m_uiSamplesCnt known, reads what does not change and sizes the arrays of samples.
    virtual bool preSamplingProcessing() = 0;
    virtual bool processOneSample(double frame, std::size_t index) = 0;
    /// m_ShadingData must be complete when it returns.
    virtual bool postSamplingProcessing() { return true; }
    /// Writes the samples into the engine. For a hidden object it follows createVantorNode() directly, with no
    /// samples, and clears the node's data.
    virtual bool compile() = 0;
    virtual void clearCollectedData() = 0;

    /// The context to read plugs in at `frame`: the normal one, which evaluates nothing anew, when an interactive
    /// translation covers a single frame and Maya stands at `frame`.
    MDGContext contextAt(double frame) const;
    /// The same, but once m_bTimeWarpEnabled is set it is the normal one whenever Maya stands at `frame`.
    MDGContext timeWarpContextAt(double frame) const;

    /// Calls `read` while Maya's time really stands at `frame`. Unless the moving-time pass has seen to that, it moves
    /// the time, and puts it back after the last sample or a failure.
    bool readAtRealTime(double frame, std::size_t index, const std::function<bool()>& read);

    /// Narrows [start, end] to the frames in which the node moves.
    bool isNodeAnimated(const MObject& node, double& start, double& end, bool checkParents) const;

    void prepareObjectLayerData();
    void sampleObjectLayerData(double frame, std::size_t index);
    bool compileObjectLayer();

    bool generateShaderMapNodes();
    void clearCollectedBaseData();

    bool m_bHasObjectLayer = false;
    /// The moving-time pass has put Maya's time at the sample, so the kind must neither move nor restore it.
    bool m_bSampledByMovingTime = false;

    MObject m_Node;
    MString m_NodeName, m_NodeUuid;
    CommonAttributes m_CommonAttrs;
    CommonPlugs m_CommonPlugs;
    /// isMayaVisible() when the node was bound.
    bool m_bIsVisible = false;

    Vantor::ApiNode* m_pVntNode = nullptr;
    Vantor::ApiNode* m_pObjectLayerWrapper = nullptr;

    std::size_t m_uiSamplesCnt = 0;
    std::size_t m_uiFramesCnt = 0;
    /// A single sample has no times.
    Vantor::ApiTimeSampling m_TimeSampling;
    ShadingData m_ShadingData;
    ObjectLayerData m_ObjectLayer;

private:
    friend class MovingTimePass;

    /// The frames to load, and those among them in which the object moves.
    struct FrameRange {
        double start, end, objectStart, objectEnd;
    };

    static void forgetLoadedScene();
    static void clearSelectionSnapshot();

    bool bindDagNode();
    /// What hangs in the scene tree.
    Vantor::ApiNode* geometryItem() const;
    bool takeDirtyFlag() const;
    bool isSampled() const;
    int animatorDataMode() const;
    bool mayBeAnimated() const;
    int samplesPerFrame() const;
    bool samplesPerFrameAt(double frame, int& count) const;
    bool calculateTotalSamplesCnt(bool samplesPerFrameAnimated, int samplesPerFrame, const FrameRange& range);
    bool beginSampling();
    bool takeSample(double frame, std::size_t index);
    bool takeSamples(bool samplesPerFrameAnimated, int samplesPerFrame, const FrameRange& range);
    bool endSampling();

    bool translateHidden();
    bool translateWithoutData(double frame);
    bool translateSampled(const MTime& now);
    bool translateAnimated(int samplesPerFrame, const FrameRange& range);
    bool translateNotAnimated(const MTime& time);
    bool finishTranslation();
    bool compileAll();
    void release();
    /// An instancer is a transform too: once it is translated, the transform translator gives the placement of what
    /// is below it the instancer's matrix.
    static void translatePlacementBelow(const MObject& instancer);

    /// Where Maya's time stood before readAtRealTime() first moved it.
    double m_dInitialFrame = 0;
    MPlug m_IntermediateObjectPlug, m_TemplatePlug, m_VisibilityPlug, m_LodVisibilityPlug;
};
