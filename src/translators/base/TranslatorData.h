// The records that every kind of translator shares with the translation pipeline.
#pragma once

#include <maya/MDagMessage.h>
#include <maya/MIntArray.h>
#include <maya/MNodeMessage.h>
#include <maya/MObjectArray.h>
#include <maya/MPlug.h>
#include <vantor/Values.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {
class ApiNode;
}

/// The extension attributes that the kinds have in common, as indices into CommonAttributes and CommonPlugs.
namespace CommonAttr {
enum Index {
    SamplesPerFrame,
    ForceAnim,
    GenVisibility,
    CamVisibility,
    ShadowVisibility,
    DirtVisibility,
    LayerId,
    BakingGroupId,
    RandomSeed,
    RenderPassColor,
    BakingGroupTransform,
    LightLinkSun, // The light links are in the order of their bits in the mask.
    LightLinkEnv,
    LightLinkLight1,
    LightLinkLight8 = LightLinkLight1 + 7,
    Count
};
} // namespace CommonAttr

/// An attribute that a kind lacks is a null object, and its plug a null plug.
using CommonAttributes = std::array<MObject, CommonAttr::Count>;
using CommonPlugs = std::array<MPlug, CommonAttr::Count>;

/// The values of `vntAnimData`.
namespace AnimatorDataMode {
enum Mode { DontLoad, Automatic, ForceLoad };
}

/// The Maya callbacks that keep one object's translation live. Any may be null.
struct NodeCallbacks {
    MMessage::MNodePlugFunction nodeDirty = nullptr;
    MNodeMessage::MAttr2PlugFunction attributeChanged = nullptr;
    /// Maya names the transform that moved, so the client data points at the object itself: a `const MObject*`.
    MDagMessage::MWorldMatrixModifiedFunction worldMatrixModified = nullptr;
    MMessage::MNodeStringFunction nameChanged = nullptr;
};

/// The material assignment that a geometry kind collects, from which the material maps are built.
struct ShadingData {
    std::vector<MObjectArray> instanceShaders; ///< for each instance, its shading engines or the materials themselves
    std::vector<MIntArray> faceMaterials;      ///< for each sample, the material slot of each face
    std::vector<std::string> materialNames;    ///< one for each material slot

    /// Makes `count` slots, named as the pins of the material maps are.
    void setMaterialCount(std::size_t count);
    /// Writes the names into an engine mesh node.
    void sendMaterialNames(Vantor::ApiNode* mesh) const;
    static std::string materialName(std::size_t slot);
};

/// Each piece of geometry is one engine object. Its object layer is bound to it by this name.
inline constexpr const char* kEngineObjectName = "object0";

/// What goes to an object's engine object layer. Each list has one element for each time sample.
struct ObjectLayerData {
    std::vector<Vantor::Vec3<float>> m_GenVisibilitySamples;
    std::unique_ptr<bool[]> m_CamVisibilitySamples, m_ShadowVisibilitySamples, m_DirtVisibilitySamples;
    std::vector<Vantor::Vec3<int>> m_LayerIdSamples, m_BakingGroupIdSamples, m_RandomSeedSamples;
    std::vector<Vantor::Vec3<int>> m_RenderPassColorSamples;
    std::uint32_t m_uiLightLinkMask = 0;
    Vantor::ApiNode* m_pBakingTransformNode = nullptr;
};

/// The type ids of the hair shapes that other Maya plug-ins bring.
inline constexpr unsigned kOrnatrixHairTypeId = 0x12440002;
inline constexpr unsigned kXgenDescriptionTypeId = 0x5800032C;
