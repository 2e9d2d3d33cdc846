// Everything that one render needs, copied out of the graph. It never changes, so threads share it without a lock.
#pragma once

#include "render/scene/Camera.h"
#include "render/scene/Environment.h"
#include "render/scene/Fog.h"
#include "render/scene/Shape.h"
#include "render/shading/Image.h"
#include "render/shading/Material.h"

#include <vantor/Ids.h>

namespace engine::render {

struct ObjectLayer {
    enum class ToCamera {
        Seen,
        Hidden,
        /// It hides what is behind it and leaves a transparent hole.
        Holdout,
    };

    float visibility = 1;
    ToCamera toCamera = ToCamera::Seen;
    bool castsShadows = true;
    bool inRenderLayer = true;
    int layerId = 1;
    int bakingGroupId = 0;
    int randomSeed = 0;
    Color color = black;
    uint32_t id = 0;
};

/// What the material and object slots of a shape stand for. Neither list is empty, and a slot out of range is slot 0.
struct Slots {
    std::vector<MaterialPtr> materials;
    std::vector<ObjectLayer> objects{{}};
};

struct Instance {
    std::shared_ptr<const Shape> shape;
    /// Invertible at every step.
    Motion<Matrix> transform{Matrix()};
    std::shared_ptr<const Slots> slots;
    /// Negative when no placement or scatter node gave it one.
    int id = -1;
    /// Its emission leaves only in directions whose cosine with the normal is at least this. Below 1.
    float beamCosine = 0;
    /// In place of a shape.
    std::shared_ptr<const Fog> fog;

    size_t materialSlot(unsigned primitive) const
    {
        const size_t slot = shape->materialSlot(primitive);
        return slot < slots->materials.size() ? slot : 0;
    }

    const ObjectLayer& object(unsigned primitive) const
    {
        const size_t slot = shape->objectSlot(primitive);
        return slots->objects[slot < slots->objects.size() ? slot : 0];
    }
};

/// What the data of the info passes is divided by or limited to.
struct InfoRanges {
    float depth = 5;
    float uv = 1;
    size_t uvSet = 0;
    float occlusion = 3;
};

struct Kernel {
    unsigned maxSamples = 16;
    /// How many diffuse and how many specular surfaces a path may light.
    int diffuseDepth = 16;
    int specularDepth = 16;
    /// Past its last diffuse surface, a path sees the sky through whatever is farther away than this.
    float occlusionDistance = infinity;
    float indirectLimit = infinity;
    float rayEpsilon = 1e-4f;
    bool alpha = false;
    bool keepEnvironment = false;
    /// What takes the place of the beauty pass.
    Vantor::RenderPassId channel = Vantor::Pass::Beauty;
    InfoRanges channelRanges;
};

struct Imager {
    float exposure = 1;
    Color whitePoint = white;
    float saturation = 1;
    float vignetting = 0;
    float highlightCompression = 0;
    /// The display's gamma; nothing for the sRGB curve.
    std::optional<float> response;
    float gamma = 1;
    bool premultipliedAlpha = false;
};

/// Pixels from `min` up to but excluding `max`.
struct Rectangle {
    Size min{0, 0};
    Size max{std::numeric_limits<int>::max()};
};

struct Snapshot {
    Size size{1024, 512};
    Rectangle crop;
    Camera camera;
    Kernel kernel;
    Imager imager;
    /// The beauty pass comes first.
    std::vector<Vantor::RenderPassId> passes{Vantor::Pass::Beauty};
    InfoRanges passRanges;
    Environment environment;
    VisibleEnvironment visibleEnvironment;
    /// Those with a shape, and those with fog.
    std::vector<Instance> instances, fogs;
    /// Those that the textures use, each once.
    std::vector<std::shared_ptr<const Image>> images;
};

} // namespace engine::render
