/*
 * Describes the two OSL nodes, which take their inputs and editor rows from shared functions and
 * differ here only in their engine type.
 */
#include "nodes/textures/OslNodes.h"

NodeDescription NodeOslTexture::describe()
{
    return {.engineType = Vantor::Type::OslTexture,
            .inputs = shaderInputs(),
            .editor = {.rows = shaderRows(), .storeButton = "File", .suppressed = {"ReloadFile"}}};
}

NodeDescription NodeOslProjection::describe()
{
    return {.engineType = Vantor::Type::OslProjection,
            .inputs = shaderInputs(),
            .editor = {.rows = shaderRows(), .storeButton = "File", .suppressed = {"ReloadFile"}}};
}
