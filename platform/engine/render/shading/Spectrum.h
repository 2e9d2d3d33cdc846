// Colours of spectra.
#pragma once

#include "render/Math.h"

namespace engine::render {

/// The colour of a black body at `kelvin`. Its luminance is 1 at 6500 K, and rises and falls with the temperature.
Color blackBody(float kelvin);

/// The colour of a bell-shaped spectrum of height 1; `centre` and `width` are shares of the visible range.
Color gaussianSpectrum(float centre, float width);

} // namespace engine::render
