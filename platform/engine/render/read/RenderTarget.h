// Turns a render target and all that hangs on it into a snapshot.
#pragma once

#include "render/read/Reading.h"

namespace engine::render {

/// The most pixels that a side of the film may have.
constexpr int largestFilm = 16384;

Snapshot readRenderTarget(const Node& target, const Circumstances& now);

/// It rises exactly when the node or something upstream of it changes.
uint64_t latestRevision(const Node& node);

Camera readCamera(const NodeView& camera);
Environment readEnvironment(const NodeView& environment);

} // namespace engine::render
