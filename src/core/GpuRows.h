// Writes the MEL rows of the render settings' "GPU Devices" tab, which depend on the machine's devices.
#pragma once

#include <maya/MString.h>

#include <optional>
#include <span>

struct GpuDevice {
    MString name;
    unsigned computeModel = 0;    // ten times the model number
    std::optional<unsigned> peer; // the index of the device that it is linked to
};

/// The rest of the body of vantorGPUTabCreate, which has defined $iSceneSpecific. There are two columns, of which one
/// shows: the scene's edits the settings node, the machine's edits option variables.
MString gpuRowsScript(std::span<const GpuDevice> devices);
