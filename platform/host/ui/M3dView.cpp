/*
 * Implements M3dView on top of the modelEditor controls in the control tree. A view remembers its
 * panel by name in m_panel, and the methods look the control up again through viewOf, so a view
 * whose editor has gone reports failure. The camera and the override name are read from the
 * control's flags. A refresh draws nothing and only logs the panel's name until takeViewRefreshes
 * collects it.
 */
#include "commands/Lookup.h"
#include "graph/Error.h"
#include "graph/Host.h"
#include "ui/ControlTree.h"

#include <control/Ui.h>
#include <maya/M3dView.h>

#include <utility>

using namespace host;

namespace {

struct ViewRefreshes {
    std::vector<std::string> panels;
};

// Also the filter for find: a panel holds an editor of its own name, and this picks the editor of
// the two.
bool isView(const ui::Control& control)
{
    return control.type->name == "modelEditor";
}

std::vector<ui::Control*> views()
{
    std::vector<ui::Control*> controls = ui::tree().list();
    std::erase_if(controls, [](const ui::Control* control) { return !isView(*control); });
    return controls;
}

// Null for an empty name, as in a view that was never given a panel, and when no model editor has
// that name.
ui::Control* viewOf(const MString& panel)
{
    return panel.length() > 0 ? ui::tree().find(panel.asChar(), isView) : nullptr;
}

} // namespace

unsigned M3dView::numberOf3dViews()
{
    return views().size();
}

MStatus M3dView::get3dView(unsigned index, M3dView& view)
{
    // The list is made anew on each call, so an index holds only while the set of editors stays
    // the same.
    const std::vector<ui::Control*> all = views();
    if (index >= all.size())
        return MS::kInvalidParameter;
    view.m_panel = all[index]->name.c_str();
    return MS::kSuccess;
}

MStatus M3dView::getM3dViewFromModelPanel(const MString& panel, M3dView& view)
{
    if (!viewOf(panel))
        return MS::kInvalidParameter;
    // The view is changed only after the panel was found, so a failed call leaves it as it was.
    view.m_panel = panel;
    return MS::kSuccess;
}

// As for getPanel, the first panel that is on show has the focus.
M3dView M3dView::active3dView(MStatus* status)
{
    M3dView active;
    for (const ui::Control* view : views()) {
        // The length test keeps the first match. The editor's parent is its panel, which may have
        // no parent of its own; such a panel is not placed in any window and is passed over.
        if (active.m_panel.length() == 0 && view->parent && view->parent->parent && view->isShown())
            active.m_panel = view->name.c_str();
    }
    if (status)
        *status = active.m_panel.length() > 0 ? MS::kSuccess : MS::kFailure;
    return active;
}

MStatus M3dView::getCamera(MDagPath& camera) const
{
    const ui::Control* view = viewOf(m_panel);
    if (!view)
        return MS::kFailure;
    // The flag may name the camera's transform or its shape; extendToShape makes the result the
    // shape's path either way.
    return attempt([&] { camera = toMDagPath(extendToShape(requireTarget(view->text("camera"))).path); });
}

MStatus M3dView::setCamera(MDagPath& camera)
{
    ui::Control* view = viewOf(m_panel);
    if (!view || !camera.isValid() || !camera.hasFn(MFn::kCamera))
        return MS::kFailure;
    // Stored as text, which is the form that getCamera looks up again.
    view->flags["camera"] = {std::string(camera.partialPathName().asChar())};
    return MS::kSuccess;
}

MString M3dView::renderOverrideName(MStatus* status) const
{
    const ui::Control* view = viewOf(m_panel);
    if (status)
        *status = view ? MS::kSuccess : MS::kFailure;
    return view ? view->text("rendererOverrideName").c_str() : "";
}

QWidget* M3dView::widget(MStatus* status) const
{
    const ui::Control* view = viewOf(m_panel);
    // The control's own address serves as the widget. It identifies the view but is no QWidget, so
    // nothing may be called through it.
    return succeedIf(view != nullptr, status) ? reinterpret_cast<QWidget*>(const_cast<ui::Control*>(view)) : nullptr;
}

int M3dView::extent(const char* flag, MStatus* status) const
{
    const ui::Control* view = viewOf(m_panel);
    // The size belongs to the panel around the editor, hence the parent. It is 0 if the panel
    // lacks the flag or the call fails.
    return succeedIf(view && view->parent, status) ? view->parent->get(flag, 0).toInt() : 0;
}

MStatus M3dView::getScreenPosition(int& x, int& y) const
{
    // The position is the origin for each view, and is set even when the call fails.
    x = y = 0;
    return viewOf(m_panel) ? MS::kSuccess : MS::kFailure;
}

MStatus M3dView::refresh(bool, bool, bool)
{
    if (!viewOf(m_panel))
        return MS::kFailure;
    // Each call adds an entry, so repeated refreshes of one panel can be counted.
    service<ViewRefreshes>().panels.emplace_back(m_panel.asChar());
    return MS::kSuccess;
}

std::vector<std::string> host::control::takeViewRefreshes()
{
    return std::exchange(service<ViewRefreshes>().panels, {});
}
