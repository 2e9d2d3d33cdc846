// The node "vantorSettings", which holds the scene's render settings and assembles the engine's render target.
//
// A scene has one main instance. Only that one fills the settings block, follows attribute and time changes and builds
// the target, which is its engine node. Everything here runs on Maya's main thread.
#pragma once

#include "nodes/base/NodeVantor.h"
#include "settings/SettingsAttributes.h"
#include "settings/SettingsValues.h"

#include <maya/MTypeId.h>

class MTime;
class NodeLayer;

class NodeVantorSettings : public NodeVantor<MPxNode>, public SettingsAttributes {
public:
    using SettingsValues = ::SettingsValues;

    static constexpr const char* m_szTypeName = "vantorSettings";
    static inline const MTypeId id{0x11A2C9};
    /// Today's values of the stamps `pluginVersion` and `vntVersion`.
    static constexpr int m_iCurrentPluginVersion = 0x110019;
    static constexpr int m_iCurrentVantorVersion = 8010400;

    static void* creator();
    static MStatus initialize();
    ~NodeVantorSettings() override;

    /// The plug-in's start, once the engine runs, and its stop.
    static MStatus init();
    static MStatus uninit();

    // The main instance (SettingsInstance.cpp).

    /// Finds or makes the main instance, and deletes every other one.
    static bool createVantorSettings();
    /// m_SettingsObject, which is created first if it is null. It stays null when that fails, and while
    /// a scene is being opened.
    static const MObject& requireSettingsObject();
    /// The user node of m_SettingsObject, or null.
    static NodeVantorSettings* mainInstance() { return m_pMainInstance; }
    static MObject findVantorSettings();
    static bool deleteVantorSettings();
    /// Connects a kernel of the scene, or a new one, unless one is connected.
    static bool createDefaultKernelNode();

    // The settings block (SettingsChanges.cpp).

    /// Fills the block from this node and the option variables, and pushes the engine's preferences.
    void initSettingsValuesCache();
    /// Brings the block and the engine up to date with one attribute of this node.
    void settingChanged(const MPlug& plug);

    // The frames that the engine holds (SettingsFrameSpan.cpp).

    /// Builds the span around `time`; true when it was replaced. The scene is then marked dirty and, unless
    /// `sceneDirtyOnly`, a running render reloads it at once.
    static bool setFramesSpanToLoad(const MTime& time, bool sceneDirtyOnly);
    static void fillSettingsSampling();
    /// While a render runs, makes every plug-in node bring its engine node up to date.
    static void refreshVantorNodes();

    // The render target (SettingsRenderTarget.cpp).

    /// While a render runs, computes the target at idle time. `touchAlignment` makes it dirty first.
    static void refreshTargetOuput(bool touchAlignment);
    /// Whether a scene is only half there, so that nothing should be built from it yet. Raises m_bSceneOpened when an
    /// open has ended without its after-open message.
    static bool isSceneBeingRead();
    /// The render-layer node of the camera, which may be null, or else that of the settings. Null without one.
    static NodeLayer* getLayerUserNode(const MObject& camera);

    // Devices (SettingsDevices.cpp).

    static void setGPUs(const MObject& node);
    static void printUsedGPUs(bool melPrint);

    void postConstructor() override;
    MStatus compute(const MPlug& plug, MDataBlock& data) override;
    MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSource, bool& isLegal) const override;
    MTypeId typeId() const override { return id; }
    MString typeName() const override { return m_szTypeName; }
    /// True for all but the main instance, and for that one too while it has another name.
    bool isUnusedNode() const override;
    const MObject& getOutAttribute() const override { return m_OutTarget; }
    void setDefaultValues(const MObject* attribute, const MObject* source) override;
    void beforePluginUnloadCallback() override;

    static inline SettingsValues m_Settings;
    /// The main instance. Null until createVantorSettings() has succeeded, and again once that node is gone.
    static inline MObject m_SettingsObject;
    /// False while a scene file is being opened.
    static inline bool m_bSceneOpened = true;
    /// Raised, with a ScopedFlag, by code that moves Maya's time itself.
    static inline bool m_cIgnoreTimeChangedCallback = false;
    /// An edit that the translators pass over while a time change is pending. The next load, the change's own at idle
    /// time or a render's that starts first, reloads the whole scene.
    static void passOverEdit();
    /// The scene was loaded at the current time: a pending time change has nothing left to do.
    static void settleTimeChange();

private:
    static bool addDeprecatedPlugs();
    static void setMainInstance(NodeVantorSettings* node);
    static void timeChangedCallback(MTime& time, void* self);
    static void cancelTimeChange();
    static void forgetFrameSpan();

    void stampVersions();
    MStatus assembleTarget(MDataBlock& data);

    static inline NodeVantorSettings* m_pMainInstance = nullptr;
    Callback m_SettingsNodeDirtyCallbackID;
    Callback m_SettingsAttrChangedCallbackID;
    Callback m_TimeChangedCallbackID;
};
