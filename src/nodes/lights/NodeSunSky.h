// The environment: a texture, a daylight sky or a planet seen from above, with a sun aimed by hand or by place and
// time.
#pragma once

#include "nodes/base/DescribedNode.h"
#include "nodes/lights/PlaceAndTime.h"

#include <maya/MNodeMessage.h>
#include <maya/MPxLocatorNode.h>

class NodeSunSky : public Described<NodeSunSky, DescribedNode<MPxLocatorNode>> {
public:
    enum EnvironmentType { TextureEnvironment, DaylightEnvironment, PlanetaryEnvironment };
    enum DaylightType { SunDirection, DaylightSystem };

    static constexpr const char* m_szTypeName = "vantorSunSky";
    static inline const MTypeId id{0x11A2C8};

    static inline MObject m_OutEnv, m_SceneRadius, m_Type, m_Texture, m_Medium, m_MediumRadius, m_Power,
        m_ImportanceSampling, m_VisEnvBackplate, m_VisEnvReflections, m_VisEnvRefractions;
    static inline MObject m_DayLightType, m_SunDir, m_SunSize, m_SunIntensity, m_Turbidity, m_NorthOffset;
    static inline MObject m_Longitude, m_Latitude, m_Month, m_Day, m_Hour, m_GMToffset;
    static inline MObject m_Model, m_SkyTexture, m_SkyColor, m_SunSetColor, m_GroundColor, m_GroundStartAngle,
        m_GroundBlendAngle;
    static inline MObject m_Altitude, m_StarField, m_GroundAlbedo, m_GroundReflection, m_GroundGlossiness,
        m_GroundEmission, m_GroundNormalMap, m_GroundElevation;
    /// Only older scenes use these, and they are converted when they open.
    static inline MObject m_Kind, m_OldNewModel, m_OldSkyColor, m_OldSunSetColor;

    static NodeDescription describe();

    void postConstructor() override;
    bool needsNodeDirtyCallback() const override { return !m_bMayaBatchMode; }
    void nodeDirtyCallback() override;
    void beforePluginUnloadCallback() override { m_AttrChangedCallbackID.remove(); }

    /// Stores in `SunDir` what sunDirection() gives.
    void setSunDirection(int year, int month, int day, float hour, float latitude, float longitude);
    /// Adds a number to the name if another environment has it too.
    void changeNameToUnique();

    // The world maps of the Attribute Editor (ui/map), each known by its UI path.

    /// Makes the map show this node's place.
    void setSunPositionMapOverlay(const MString& widgetPath);
    /// Takes the place under the cursor.
    void setSunPositionFromMap(const MString& widgetPath);
    static void repaintMapWidgets();
    /// For the unload, which the maps outlive.
    static void removeMapOverlays();

private:
    static EditorLayout editorLayout();
    static PlaceAndTime placeAndTime() { return {m_Longitude, m_Latitude, m_Month, m_Day, m_Hour, m_GMToffset}; }
    static void attrChangedCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& otherPlug, void* self);

    Vantor::NodeType engineType(MDataBlock& data) override;
    MStatus prepareEngineNode(MDataBlock& data) override;
    MStatus sendInputs(MDataBlock& data) override;
    MStatus sendSun(MDataBlock& data);

    void followPlaceAndTime();

    Callback m_AttrChangedCallbackID;
    /// Raised while a click on the map sets the place. The map repaints itself then.
    bool m_bFromMap = false;
};
