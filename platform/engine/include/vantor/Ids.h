// The engine's numbers by name: `Type::NoiseTexture`, `Pin::Octaves`, `Attr::Value`, `PinType::Texture` and so on.
//
// Each kind of id is a 32-bit enum of its own, so a pin id can't be passed for an attribute id. An id converts to an
// integer by itself; the way back takes a cast. The numbers are stored in files and never change.
#pragma once

#include "ids/Attributes.h"
#include "ids/NodeTypes.h"
#include "ids/PinTypes.h"
#include "ids/Pins.h"
#include "ids/RenderPasses.h"
#include "ids/Values.h"
