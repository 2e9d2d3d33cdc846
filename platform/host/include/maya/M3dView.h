// The 3D view of one model panel. There are none in batch mode.
#pragma once

#include <maya/MDagPath.h>
#include <maya/MString.h>

class QWidget;

class M3dView {
public:
    enum DisplayStyle { kBoundingBox, kFlatShaded, kGouraudShaded, kWireFrame, kPoints };
    enum DisplayStatus {
        kActive,
        kLive,
        kDormant,
        kInvisible,
        kHilite,
        kTemplate,
        kActiveTemplate,
        kActiveComponent,
        kLead
    };

    static unsigned numberOf3dViews();
    static MStatus get3dView(unsigned index, M3dView& view);
    static MStatus getM3dViewFromModelPanel(const MString& panel, M3dView& view);
    /// That of the panel with the focus.
    static M3dView active3dView(MStatus* status = nullptr);

    /// The path of the camera's shape.
    MStatus getCamera(MDagPath& camera) const;
    MStatus setCamera(MDagPath& camera);
    MString renderOverrideName(MStatus* status = nullptr) const;
    /// Good for telling views apart and nothing else: there is no widget behind it.
    QWidget* widget(MStatus* status = nullptr) const;
    int portWidth(MStatus* status = nullptr) const { return extent("width", status); }
    int portHeight(MStatus* status = nullptr) const { return extent("height", status); }
    /// Panels have no place on a screen, so it is always (0, 0).
    MStatus getScreenPosition(int& x, int& y) const;

    /// Nothing is drawn; control::takeViewRefreshes() tells of the call.
    MStatus refresh(bool all = false, bool force = false, bool offscreen = false);

    // Only while a locator draws.
    MStatus beginGL();
    MStatus endGL();
    DisplayStyle displayStyle() const;

private:
    int extent(const char* flag, MStatus* status) const;

    MString m_panel;
};
