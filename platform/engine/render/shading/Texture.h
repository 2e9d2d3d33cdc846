// A colour that varies over a surface, and the point it is asked about.
#pragma once

#include "render/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::render {

class Shape;

struct ShadingPoint {
    Vec3 position{0.0f};
    Vec3 objectPosition{0.0f};
    /// The smooth normal, on the front of the surface wherever the viewer is.
    Vec3 normal{0, 0, 1};
    Vec3 objectNormal{0, 0, 1};
    Vec3 toViewer{0, 0, 1};
    /// In the first UV set.
    Vec2 uv{0.0f};
    bool front = true;
    int instanceId = 0;
    int randomSeed = 0;

    /// Where further UV sets and vertex attributes are looked up; null in an environment.
    const Shape* shape = nullptr;
    unsigned primitive = 0;
    Vec2 barycentric{0.0f};
};

/// Holds copies of all it needs, so that any thread may call it while the graph changes.
class Texture {
public:
    using Function = std::function<Color(const ShadingPoint&)>;

    Texture(const Color& constant = black) : m_constant(constant) {}
    Texture(float constant) : m_constant(constant) {}
    template <std::invocable<const ShadingPoint&> F>
    Texture(F function) : m_function(std::make_shared<Function>(std::move(function)))
    {
    }

    Color operator()(const ShadingPoint& point) const { return m_function ? (*m_function)(point) : m_constant; }

    /// The texture as one number.
    float value(const ShadingPoint& point) const
    {
        const Color color = (*this)(point);
        return (color.x + color.y + color.z) / 3;
    }

    std::optional<Color> constant() const { return m_function ? std::nullopt : std::optional(m_constant); }

private:
    Color m_constant = black;
    std::shared_ptr<const Function> m_function;
};

/// Gives the coordinates at which a texture is looked up.
using Projection = std::function<Vec3(const ShadingPoint&)>;

} // namespace engine::render
