// The one render session of the plug-in.
#pragma once

#include "settings/NodeVantorSettings.h"

// TODO(render-command): the session itself
class RenderManager {
public:
    struct RenderMode {
        enum Mode { None, Ipr, Frame, Sequence, Batch, Viewport };
    };

    /// Whether a change has to be pushed to the engine at once.
    static bool isRendering()
    {
        return m_RenderMode != RenderMode::None || NodeVantorSettings::m_Settings.exportActive;
    }

    /// Prints a line of the engine's log at idle time. Called on the engine's log thread.
    static bool setEngineLogMessage(const char* text);

    static inline RenderMode::Mode m_RenderMode = RenderMode::None;
};
