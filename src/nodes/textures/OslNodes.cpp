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
            .output = output<DataProjection>(m_OutProj, {"outProj", "p", "Projection output"}),
            .inputs = shaderInputs(),
            .editor = {
                .swatch = Swatch::Vantor, .rows = shaderRows(), .storeButton = "File", .suppressed = {"ReloadFile"}}};
}
