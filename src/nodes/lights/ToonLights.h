// The lights that toon materials are shaded by. Their size is for the viewport only.
#pragma once

#include "nodes/lights/NodeLightBase.h"
#include "nodes/lights/PlaceAndTime.h"

#include <vantor/Values.h>

template <class Node>
class ToonLight : public DescribedLocator<Node, NodeLightBase> {
public:
    static inline MObject m_OutLight, m_ForceAnimAttr, m_TexOrEfficiency, m_Power, m_Size, m_LightPassId, m_CastShadows;

    /// Puts the shared inputs and editor rows around those of the class.
    static void completeDescription(NodeDescription& description);

    MPoint getSize() const override;
};

class NodeToonPointLight : public ToonLight<NodeToonPointLight> {
public:
    static constexpr const char* m_szTypeName = "vantorToonPointLight";
    static inline const MTypeId id{0x11A2D1};
    static NodeDescription describe() { return {.engineType = Vantor::Type::ToonPointLight}; }

    int getType() const override { return Sphere; }
    void draw(M3dView& view, const MDagPath& /*path*/, M3dView::DisplayStyle /*style*/,
              M3dView::DisplayStatus status) override
    {
        drawSphere(view, status);
    }
};

class NodeToonDirectionalLight : public ToonLight<NodeToonDirectionalLight> {
public:
    enum DirectionType { Direction, DaylightSystem };

    static constexpr const char* m_szTypeName = "vantorToonDirectionalLight";
    static inline const MTypeId id{0x11A2D2};
    static inline MObject m_LightDirectionType, m_Longitude, m_Latitude, m_Month, m_Day, m_Hour, m_GMToffset;
    static NodeDescription describe();

    int getType() const override { return Plane; }
    void draw(M3dView& view, const MDagPath& /*path*/, M3dView::DisplayStyle /*style*/,
              M3dView::DisplayStatus status) override
    {
        drawPlane(view, status);
    }
    void worldMatrixModified() override;

private:
    static PlaceAndTime placeAndTime() { return {m_Longitude, m_Latitude, m_Month, m_Day, m_Hour, m_GMToffset}; }

    MStatus sendInputs(MDataBlock& data) override;
    /// Sends where the light's +Z points in the world, as long as its scale makes it.
    bool setLightDirection();
    bool isMoving() const;
    bool appendDirection(std::vector<Vantor::Vec3<float>>& directions, const MDGContext& context,
                         const MString& when) const;
};
