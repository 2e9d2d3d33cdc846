// What a caption tells about the image on show: its header, and the engine's counters at that time.
#pragma once

#include "render/RenderBuffer.h"

struct RenderStatistics : ImageHeader {
    Vantor::ApiTextureStatistics textures;
    Vantor::ApiDeviceMemoryUsage memory; // each figure is the largest over all devices
    Vantor::ApiGeometryStatistics geometry;
};
