/*
 * Answers a plug-in's Qt queries by looking a control up in the host's tree and handing out the
 * widget that belongs to it. The lookups differ in the role filter they pass to the tree, and a
 * control that is not found comes back as a null widget.
 */
#include "graph/Host.h"
#include "ui/ControlTree.h"
#include "ui/widgets/Widgets.h"

#include <maya/MQtUtil.h>

#include <QLayout>
#include <QWidget>

using namespace host;

namespace {

bool isLayout(const ui::Control& control)
{
    return control.type->role == ui::Role::Layout || control.type->role == ui::Role::Window;
}

// Layouts and windows pass this filter too; it refuses just menus and menu items.
bool isControl(const ui::Control& control)
{
    return control.type->role != ui::Role::Menu && control.type->role != ui::Role::MenuItem;
}

QWidget* widgetOrNull(ui::Control* control)
{
    return control ? ui::widgetOf(*control) : nullptr;
}

} // namespace

QWidget* MQtUtil::findControl(const MString& name)
{
    return widgetOrNull(ui::tree().find(name.asChar(), isControl));
}

QWidget* MQtUtil::findLayout(const MString& name)
{
    return widgetOrNull(ui::tree().find(name.asChar(), isLayout));
}

QWidget* MQtUtil::getCurrentParent()
{
    return widgetOrNull(ui::tree().defaultParent);
}

void MQtUtil::addWidgetToMayaLayout(QWidget* control, QWidget* layout)
{
    // A parent widget on which no layout was set is refused just like a null one.
    if (control && layout && layout->layout())
        layout->layout()->addWidget(control);
    else
        violation("MQtUtil::addWidgetToMayaLayout needs a widget and a layout.");
}

QString MQtUtil::toQString(const MString& text)
{
    return QString::fromUtf8(text.asUTF8());
}

MString MQtUtil::toMString(const QString& text)
{
    return text.toUtf8().constData();
}
