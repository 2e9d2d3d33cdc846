// The one table of the camera's extension attributes. It says how each is created, which kinds of camera use it, and
// which engine pin receives it.
#pragma once

#include "translators/base/ExtAttribute.h"
#include "translators/camera/CameraAttributes.h"

#include <vantor/Values.h>

struct PinDataKind;

struct CameraSetting {
    bool isUsedBy(int kind) const { return (kinds >> kind & 1) != 0; }
    /// What can be keyed has one value for each time sample, and the rest one for the whole translation.
    bool isSampled() const { return attribute.flags.keyable; }
    bool isOverride() const { return overrides != nullptr; }
    const MObject& object() const { return *attribute.handle; }

    /// What the engine gets when there is no value to send.
    Vantor::Vec3<float> fallbackValue() const;

    ExtAttribute attribute;
    /// One bit for each CameraKind.
    unsigned kinds = 0;
    /// Of the camera's engine node or, for an override, of the render target.
    Vantor::PinId pin{};
    /// Only where it is not the attribute's default.
    std::optional<float> fallback;
    /// The attribute is in scene units, while the engine and this table's default are in metres.
    bool isDistance = false;
    /// The kind of render-target input that a node connected here replaces.
    const PinDataKind* overrides = nullptr;
};

/// In the order in which the attributes are added.
std::span<const CameraSetting> cameraSettings();
