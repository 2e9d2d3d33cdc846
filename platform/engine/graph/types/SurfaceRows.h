// The pins that materials and material layers have in common.
#pragma once

#include "Rows.h"

namespace engine::types {

enum BrdfModel { NativeBrdf, Beckmann, Ggx, Ward };

/// Bump, normal and opacity.
Pins reliefPins();

/// The model, roughness and anisotropy of a glossy lobe, and the thin film on top of it.
Pins microfacetPins(double roughness, BrdfModel model);

/// Complex indices of refraction, as (n, k) pairs.
Pins metallicIorPins();

} // namespace engine::types
