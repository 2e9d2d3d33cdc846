/*
 * Draws a cross-hair at a node's longitude and latitude on top of a map widget. The filter is both
 * a child and an event filter of the map: it creates the overlay when the map is shown while the
 * node is valid, and afterwards passes on changes of size and node. Both classes keep the node in
 * an MObjectHandle, so that a deleted node is noticed before its plugs are read.
 */
#include "ui/map/Overlay.h"

#include "nodes/lights/NodeSunSky.h"

#include <QEvent>
#include <QPainter>

Overlay::Overlay(const MObject& node, QWidget* parent) : QWidget(parent), m_Node(node)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Overlay::setNode(const MObject& node)
{
    m_Node = node;
    repaint();
}

void Overlay::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_Node.isValid())
        return;

    constexpr int lastColumn = 599, lastRow = 299;
    const float longitude = MPlug(m_Node.object(), NodeSunSky::m_Longitude).asFloat();
    const float latitude = MPlug(m_Node.object(), NodeSunSky::m_Latitude).asFloat();
    // Longitudes from -180 to 180 go to columns 0 to 599. Rows count downwards, so latitude is
    // flipped: 0, 0 gives x = 299 and y = 299 - 149 = 150, and latitude 90 gives y = 0.
    const int x = static_cast<int>((longitude + 180) / 360 * lastColumn);
    const int y = lastRow - static_cast<int>((latitude + 90) / 180 * lastRow);

    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 15, 12), 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawLine(x - 20, y, x + 20, y);
    painter.drawLine(x, y - 20, x, y + 20);
    painter.drawEllipse(QRect(x - 10, y - 10, 20, 20));
}

OverlayFactoryFilter::OverlayFactoryFilter(QWidget& map) : QObject(&map)
{
    map.installEventFilter(this);
}

OverlayFactoryFilter::~OverlayFactoryFilter()
{
    // Needed when the filter is deleted while the map lives on. If the map has already deleted the
    // overlay, the QPointer is null and this does nothing.
    delete m_pOverlay;
}

void OverlayFactoryFilter::setNode(const MObject& node)
{
    m_Node = node;
    if (m_pOverlay)
        m_pOverlay->setNode(node);
}

void OverlayFactoryFilter::repaint() const
{
    if (m_pOverlay)
        m_pOverlay->repaint();
}

bool OverlayFactoryFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* map = qobject_cast<QWidget*>(watched);
    if (map && event->type() == QEvent::Resize && m_pOverlay) {
        m_pOverlay->resize(map->size());
    } else if (map && event->type() == QEvent::Show && !m_pOverlay && m_Node.isValid()) {
        m_pOverlay = new Overlay(m_Node.object(), map);
        m_pOverlay->resize(map->size());
        // Qt keeps a child hidden if it is added to a parent that is already visible, until it is
        // shown itself.
        m_pOverlay->show();
    }
    // Answering false lets the map go on to handle the event itself.
    return false;
}
