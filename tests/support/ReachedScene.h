// Describes what a render target reaches, so that a scene that was edited live can be compared with a fresh load.
#pragma once

#include <string>
#include <vector>

namespace Vantor {
class ApiNode;
}

/// One appearance of a piece of geometry. What cannot show, an empty mesh or anything under a zero matrix, has none.
struct ReachedObject {
    /// The engine's names of the placements above it and its own: "group/cube/cubeShape".
    std::string path;
    /// All that decides how it looks, without any name: its placements, materials, object layer and geometry.
    std::string description;
};

std::vector<ReachedObject> reachedObjects(const Vantor::ApiNode& target);

/// The sorted paths alone.
std::vector<std::string> reachedPaths(const Vantor::ApiNode& target);

/// The objects and the target's other inputs, sorted by description. Groups, empty inputs and names
/// depend on the history of a scene, and make no difference here.
using ReachedScene = std::vector<ReachedObject>;
ReachedScene reachedScene(const Vantor::ApiNode& target);

/// What only one of the two has. Empty when they are equal.
std::string differences(const ReachedScene& actual, const ReachedScene& expected);
