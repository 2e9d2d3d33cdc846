// The Qt widgets behind the controls that MEL makes. There are none in batch mode.
#pragma once

#include <maya/MString.h>

class QString;
class QWidget;

class MQtUtil {
public:
    // Each takes a name or a path, and gives null if there is no such element.
    static QWidget* findControl(const MString& name);
    static QWidget* findLayout(const MString& name);

    /// The layout that `setParent -query` names.
    static QWidget* getCurrentParent();
    /// Appends `control` to the layout, which owns it from then on.
    static void addWidgetToMayaLayout(QWidget* control, QWidget* layout);

    static QString toQString(const MString& text);
    static MString toMString(const QString& text);
};
