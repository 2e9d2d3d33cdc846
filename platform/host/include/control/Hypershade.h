// Asks plug-ins for swatches and drives the material viewer, as the Hypershade would.
#pragma once

#include <maya/MImage.h>
#include <maya/MMatrix.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace host::control {

/// One attempt of the generator that the node's classification names. Nothing if it wants to be asked again.
std::optional<MImage> renderSwatch(const std::string& node, int resolution);

/// Maya keeps the viewer's objects out of sight. Here they are nodes of the scene, placed by a matrix of their own.
struct ViewerScene {
    struct Object {
        std::string shape;
        MMatrix matrix;
    };

    Object mesh, camera;
    std::vector<Object> lights;
    int swatchObjectId = 0;
    std::string material;
    std::string environmentImage;
    unsigned width = 0, height = 0;
};

struct ViewerState {
    unsigned width = 0, height = 0;
    std::vector<std::array<float, 4>> pixels; // bottom row first
    std::vector<float> progress;              // every report so far
    std::string description;
};

/// Makes the renderer and starts it unless that is done, then sends the scene in one update. False if a call failed.
bool showInViewer(const std::string& renderer, const ViewerScene& scene);
ViewerState viewerState();
/// Stops the renderer and has it drop its scene.
void stopViewer();
/// Deletes the renderer, whatever it is doing.
void closeViewer();

} // namespace host::control
