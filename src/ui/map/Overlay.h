// The marker that shows a sun/sky's place on a world map of the Attribute Editor.
#pragma once

#include <maya/MObjectHandle.h>

#include <QPointer>
#include <QWidget>

/// Lies over the map, and lets clicks through.
class Overlay : public QWidget {
public:
    Overlay(const MObject& node, QWidget* parent);

    void setNode(const MObject& node);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MObjectHandle m_Node;
};

/// Gives a map its overlay when it is first shown, and keeps the two the same size. Dies with the map at the latest.
class OverlayFactoryFilter : public QObject {
public:
    explicit OverlayFactoryFilter(QWidget& map);
    ~OverlayFactoryFilter() override;

    void setNode(const MObject& node);
    void repaint() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<Overlay> m_pOverlay;
    MObjectHandle m_Node;
};
