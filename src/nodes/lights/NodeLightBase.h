// What the lights share: a shape and a size by which both viewports draw them, and word of their moving.
#pragma once

#include "nodes/lights/LightLook.h"
#include "nodes/lights/PlacedLocator.h"

#include <maya/MDagMessage.h>

class NodeLightBase : public PlacedLocator {
public:
    enum Shape { Sphere, Plane, Spot, Cube };

    /// A Shape, unless a connection feeds the light something else.
    virtual int getType() const = 0;
    /// A sphere takes x as its diameter. A plane and a spot lie in XY and shine down -Z.
    virtual MPoint getSize() const = 0;
    virtual bool isIes() const { return false; }
    /// Brings m_IesView up to date.
    virtual bool reloadIesFile() { return true; }
    virtual LightLook::IesDisplay iesDisplay() const { return {}; }
    virtual void worldMatrixModified() {}

    void postConstructor() override;
    void beforePluginUnloadCallback() override { m_WorldMatrixCallbackId.remove(); }
    MBoundingBox boundingBox() const override;

    /// Where the light's -Y points in the world. Zero when its matrix can't be read.
    MVector getLightDirection() const;
    /// These fill an engine mesh node with the light's shape.
    static void createPlane(const MPoint& size, Vantor::ApiNode& mesh);
    static void createSphere(const MPoint& size, Vantor::ApiNode& mesh);

    IESvis::IESview m_IesView;

protected:
    /// The inputs of every light begin with this hidden one, which older scenes set.
    static Input animatorDataInput(MObject& attribute);

    /// That of the first instance.
    MStatus readWorldMatrix(MMatrix& matrix, const MDGContext& context) const;

    // For the legacy viewport. False when nothing can be drawn. With `ies`, the solid may take the sphere's place.
    bool drawSphere(M3dView& view, M3dView::DisplayStatus status, const LightLook::IesDisplay* ies = nullptr);
    bool drawPlane(M3dView& view, M3dView::DisplayStatus status);
    bool drawCube(M3dView& view, M3dView::DisplayStatus status) { return drawPlane(view, status); }

private:
    static void worldMatrixModifiedCallback(MObject& transform, MDagMessage::MatrixModifiedFlags& modified, void* self);

    bool drawTranslucent(M3dView& view, M3dView::DisplayStatus status, const std::function<void()>& drawBody,
                         const std::function<void()>& drawMarks);

    Callback m_WorldMatrixCallbackId;
};
