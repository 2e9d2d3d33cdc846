/*
 * Builds a shape once, even when several threads ask together.
 */
#include "render/scene/Shape.h"

namespace engine::render {

RTCScene Shape::prepare() const
{
    std::call_once(m_prepared, [this] { m_scene.build([this] { build(m_scene); }); });
    return m_scene.handle();
}

} // namespace engine::render
