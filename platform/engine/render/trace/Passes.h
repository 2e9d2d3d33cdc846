// What each render pass makes of a traced path.
#pragma once

#include "render/trace/PathTracer.h"

namespace engine::render {

struct PassInput {
    const Scene& scene;
    const PathResult& path;
    const InfoRanges& ranges;
    float time;
    /// For a pass that traces a ray of its own.
    Vec2 random;
};

struct PassModel {
    enum class Kind {
        /// Goes through the imager.
        Light,
        /// Numbers that are delivered as they are, in three channels or in one.
        Data,
        MonoData,
    };

    Vantor::RenderPassId id;
    Kind kind;
    /// Unless the pass is light, it is asked only about paths that hit a surface.
    Color (*value)(const PassInput&);
};

/// Null for a pass that is not computed.
const PassModel* findPassModel(Vantor::RenderPassId id);

} // namespace engine::render
