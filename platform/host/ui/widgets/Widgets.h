// The Qt side of the control tree. A control gets its widget when a plug-in asks for it, and Qt starts, offscreen, with
// the first one. Widgets appear, hide and receive Qt's events when the host is idle.
#pragma once

class QWidget;

namespace host::ui {

struct Control;

/// Lives as long as the control.
QWidget* widgetOf(Control& control);

} // namespace host::ui
