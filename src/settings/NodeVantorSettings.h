// The node "vantorSettings", which holds the scene's render settings and assembles the engine's render target.
#pragma once

#include "settings/SettingsValues.h"

// TODO(settings): the node itself
class NodeVantorSettings {
public:
    using SettingsValues = ::SettingsValues;

    static inline SettingsValues m_Settings;
    /// False while a scene file is being opened.
    static inline bool m_bSceneOpened = true;
};
