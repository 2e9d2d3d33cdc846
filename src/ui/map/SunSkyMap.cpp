// The sun/sky's side of its world maps. SunSkyMap.mel builds them, and comes here through `vantor -sll`.
#include "core/Scoped.h"
#include "nodes/lights/NodeSunSky.h"
#include "ui/map/Overlay.h"

#include <maya/MQtUtil.h>

#include <QCursor>

#include <map>

namespace {

/// By the map's UI path. A filter is null once Maya has deleted its map.
std::map<std::string, QPointer<OverlayFactoryFilter>> m_QtFiltersMap;

} // namespace

void NodeSunSky::setSunPositionMapOverlay(const MString& widgetPath)
{
    QWidget* map = MQtUtil::findControl(widgetPath);
    if (!map)
        return;
    std::erase_if(m_QtFiltersMap, [](const auto& entry) { return !entry.second; });
    QPointer<OverlayFactoryFilter>& filter = m_QtFiltersMap[widgetPath.asChar()];
    if (!filter)
        filter = new OverlayFactoryFilter(*map);
    filter->setNode(thisMObject());
}

void NodeSunSky::setSunPositionFromMap(const MString& widgetPath)
{
    const QWidget* map = MQtUtil::findControl(widgetPath);
    if (!map || !map->parentWidget())
        return;

    const QPoint pixel = map->mapFromGlobal(QCursor::pos());
    const float across = static_cast<float>(pixel.x() - 1) / static_cast<float>(map->width() - 1);
    const float down = static_cast<float>(pixel.y() - 1) / static_cast<float>(map->height() - 1);
    {
        const ScopedFlag fromMap(m_bFromMap);
        // The first row and column lie just outside the world.
        MPlug(thisMObject(), m_Longitude).setFloat(std::clamp(across, 0.0f, 1.0f) * 360 - 180);
        MPlug(thisMObject(), m_Latitude).setFloat(std::clamp(down, 0.0f, 1.0f) * -180 + 90);
    }
    repaintMapWidgets();
}

void NodeSunSky::repaintMapWidgets()
{
    for (const auto& [path, filter] : m_QtFiltersMap) {
        if (filter)
            filter->repaint();
    }
}

void NodeSunSky::removeMapOverlays()
{
    for (const auto& [path, filter] : m_QtFiltersMap)
        delete filter;
    m_QtFiltersMap.clear();
}
