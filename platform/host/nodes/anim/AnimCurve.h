#pragma once

// Animation curve nodes. Their keys live in ordinary attributes (keyTimeValue, keyTanInType and so on).

#include "graph/Node.h"
#include "nodes/anim/Curve.h"

#include <optional>

namespace host {

bool isTimeDriven(const Node& curve);
const Curve& curveOf(Node& curve);
void setCurve(Node& curve, const Curve& content);
/// Every curve in the scene that time drives.
const NodeList& timeDrivenCurves();

/// The curve that drives a plug, if any.
Node* curveDriving(const Plug& plug);
/// Keys a number plug, on a new curve if it has none. `value` is in internal units (seconds for a time). Answers false
/// if a listener to keyframeEditCheck refuses, and throws Error if the plug is locked or something else drives it.
bool setKeyframe(const Plug& plug, const MTime& time, double value, Tangent in = Tangent::Auto,
                 Tangent out = Tangent::Auto);
/// Keys a curve itself, as a time warp is keyed. Without a value the key takes the one that the curve has there.
/// Throws Error for a curve that time does not drive.
void setCurveKey(Node& curve, const MTime& time, std::optional<double> value, Tangent in, Tangent out);

struct AnimSignals {
    Signal<bool*, const Plug&> keyframeEditCheck;
    Signal<Node&> curveEdited;
};

} // namespace host
