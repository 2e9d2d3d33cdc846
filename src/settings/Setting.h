// One row of the settings table: a Maya attribute, its option variable, its field in the settings block, and what a
// change of it sets off. The functions at the end make a row; the members then add what it has beyond the attribute.
#pragma once

#include "nodes/base/NodeAttributes.h"
#include "settings/SettingsValues.h"

#include <span>
#include <variant>

struct PinDataKind;

struct Setting {
    enum class Kind { Bool, Int, Float, Double, Enum, Text, FileName, Link };

    enum class Effect {
        None,
        Source, // switches the machine-local settings between option variables and attributes
        FrameSpan,
        Sampling,
        Retranslate,
        SceneScale,
        KernelSamples,
        ClayMode,
        LocalDatabase,
        RegionFeather,
        Rtx,
        OutOfCore,
        Devices,
        Viewports,
    };

    /// A 64-bit field holds in bytes what the attribute gives in megabytes.
    using Field = std::variant<std::monostate, bool SettingsValues::*, int SettingsValues::*, float SettingsValues::*,
                               double SettingsValues::*, std::uint64_t SettingsValues::*, MString SettingsValues::*>;

    Setting&& keyable() &&;
    Setting&& hidden() &&;
    Setting&& transient() &&;
    Setting&& affectsTarget() &&;
    /// The setting is machine-local: its value is this option variable's unless the scene asks for its own settings.
    Setting&& local(const char* name) &&;
    /// An array by device index. Its machine-local values are the option variables `family` + index.
    Setting&& perDevice(const char* family) &&;
    Setting&& into(Field member) &&;
    /// What a failed read gives, where that is not the attribute's default.
    Setting&& fallback(double value) &&;
    Setting&& then(Effect onChange) &&;

    /// Makes the attribute and, unless it exists, the option variable. False when the attribute can't be made.
    bool create(const MObject& target) const;

    /// The value from the source that `sceneSpecific` chooses, or nothing when it can't be read.
    std::optional<double> readNumber(const MObject& node, bool sceneSpecific) const;
    /// Empty when it can't be read.
    MString readText(const MObject& node, bool sceneSpecific) const;
    /// False when it can't be read.
    bool readForDevice(const MObject& node, bool sceneSpecific, unsigned device) const;

    MObject* attribute = nullptr;
    AttributeNames names;
    Kind kind = Kind::Bool;
    Range range; // also holds the default of a bool or an enum
    EnumFields choices;
    const PinDataKind* dataKind = nullptr;
    AttributeFlags flags;
    bool dirtiesTarget = false;

    const char* optionVar = nullptr;
    Field field;
    double fallbackValue = range.initial;
    Effect effect = Effect::None;
};

// A row starts as storable, visible and not keyable.
Setting boolSetting(MObject& attribute, AttributeNames names, bool initial = false);
Setting intSetting(MObject& attribute, AttributeNames names, Range range);
Setting floatSetting(MObject& attribute, AttributeNames names, Range range);
Setting doubleSetting(MObject& attribute, AttributeNames names, Range range);
Setting enumSetting(MObject& attribute, AttributeNames names, EnumFields choices, int initial);
Setting textSetting(MObject& attribute, AttributeNames names);
Setting fileNameSetting(MObject& attribute, AttributeNames names);
Setting linkSetting(MObject& attribute, AttributeNames names, const PinDataKind& kind);

/// Makes every row, going on after a failure. True when all were made.
bool createSettings(std::span<const Setting> rows, const MObject& target);

/// Today's settings, in the order of their attributes on the node.
std::span<const Setting> settingsTable();
/// Null for an attribute that has no row there.
const Setting* findSetting(const MObject& attribute);
