// One pass over the graph that copies a scene out of it. Everything in this folder needs the graph lock.
#pragma once

#include "graph/Node.h"
#include "render/scene/Snapshot.h"

#include <vantor/ApiRenderEngine.h>

#include <map>

namespace engine::render {

namespace Attr = Vantor::Attr;
namespace Pin = Vantor::Pin;
namespace Type = Vantor::Type;

/// What a scene depends on besides its nodes.
struct Circumstances {
    /// Seconds.
    float time = 0;
    float fps = 24;
    Vantor::ClayMode clay = Vantor::ClayMode::None;

    bool operator==(const Circumstances&) const = default;
};

struct Reading {
    Circumstances now;
    /// The times of the motion steps; the frame's time alone when there is no motion blur.
    std::vector<float> shutter{now.time};

    // What has been read, so that a node with many users is read once.
    std::map<const Node*, Texture> textures;
    std::map<const Node*, MaterialPtr> materials;
    std::vector<std::shared_ptr<const Image>> images;
};

/// For the id passes. It goes by the name of the node or of what owns it, so that it is the same in every run.
uint32_t idOf(const Node& node);

/// Whether one of the node's own attributes is.
bool isAnimated(const Node& node);

/// A node as it is at one time. A number that is not finite reads as 0, and so does a pin that the node lacks.
class NodeView {
public:
    NodeView(const Node& node, Reading& reading) : m_node(&node), m_reading(&reading), m_time(reading.now.time) {}

    const Node& node() const { return *m_node; }
    Vantor::NodeType type() const { return m_node->type(); }
    Reading& reading() const { return *m_reading; }
    float time() const { return m_time; }
    NodeView at(float time) const;

    bool has(Vantor::PinId pin) const { return m_node->findPin(pin) != nullptr; }
    std::optional<NodeView> input(Vantor::PinId pin) const { return view(m_node->input(pin)); }
    std::optional<NodeView> input(const InputPin& pin) const { return view(pin.input()); }

    bool flag(Vantor::PinId pin) const { return m_node->pinValue(pin).at<bool>(m_time); }
    int integer(Vantor::PinId pin) const { return m_node->pinValue(pin).at<int>(m_time); }
    Imath::V3i integers(Vantor::PinId pin) const;
    float number(Vantor::PinId pin) const { return vector(pin).x; }
    Vec3 vector(Vantor::PinId pin) const { return vectorOf(m_node->pinValue(pin)); }
    Vec3 vectorOf(const Value& value) const;

    /// An empty pin gives its default.
    Texture texture(Vantor::PinId pin) const;
    Texture texture(const InputPin& pin) const;
    Texture textureOr(Vantor::PinId pin, const Texture& whenEmpty) const;
    /// A colour pin, or a texture pin where only a constant makes sense.
    Color color(Vantor::PinId pin) const;

    const Value& attribute(Vantor::AttributeId id) const { return m_node->attribute(id); }

    /// The sample of an attribute that is nearest in time.
    size_t nearestSample(const Value& value) const;

    /// An array attribute at its nearest sample. It shares the graph's storage unless it is animated.
    template <class T, class Stored = T>
    SharedArray<T> array(Vantor::AttributeId id) const
    {
        return sampleOf<T, Stored>(attribute(id), nearestSample(attribute(id)));
    }

    template <class T, class Stored = T>
    static SharedArray<T> sampleOf(const Value& value, size_t sample)
    {
        static_assert(sizeof(T) == sizeof(Stored));
        const std::span<const Stored> stored = value.elements<Stored>();
        const std::span<const T> all(reinterpret_cast<const T*>(stored.data()), stored.size());
        if (value.sampleCount() == 1)
            return {all, std::make_shared<Value>(value)};
        std::vector<T> picked;
        for (size_t index = sample; index < all.size(); index += value.sampleCount())
            picked.push_back(all[index]);
        return picked;
    }

    /// What `read` makes of the node at each motion step, or just one value when they are all alike.
    template <class Read>
    auto overShutter(Read read) const
    {
        Motion<decltype(read(*this))> motion;
        for (const float time : m_reading->shutter)
            motion.push_back(read(at(time)));
        if (std::ranges::count(motion, motion[0]) == std::ssize(motion))
            motion.resize(1);
        return motion;
    }

    /// Names the node's type in the log as something that is not rendered.
    void noteFallback() const;
    /// Likewise for each of the pins that is switched on, not zero, or fed by more than a constant.
    void noteFallbackIfUsed(std::initializer_list<Vantor::PinId> pins) const;

private:
    std::optional<NodeView> view(const Node* node) const;

    const Node* m_node;
    Reading* m_reading;
    float m_time;
};

} // namespace engine::render
