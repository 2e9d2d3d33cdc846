// The one render session of the plug-in: which kind of render runs, for which camera, size and frame.
//
// Everything here runs on Maya's main thread unless it says otherwise. Frames are doubles in Maya's UI time unit.
#pragma once

#include "settings/NodeVantorSettings.h"

#include <maya/MObjectArray.h>

#include <atomic>
#include <limits>
#include <vector>

class ImagePlane;
class MDagPath;
class RenderBuffer;
struct ImageFileName;
struct ImageHeader;
struct RenderStatistics;

class RenderManager {
public:
    struct RenderMode {
        /// Frame and Sequence go to the Render View and to files, Batch to files alone.
        enum Mode { None, Ipr, Frame, Sequence, Batch, Viewport };

        /// Such a render writes files, ends by itself and is waited for.
        static constexpr bool isOutput(Mode mode) { return mode == Frame || mode == Sequence || mode == Batch; }
        static constexpr bool usesRenderView(Mode mode) { return mode == Ipr || mode == Frame || mode == Sequence; }
    };

    struct Size {
        int width = 0;
        int height = 0;
    };

    // The state of the session (RenderManager.cpp).

    static bool init();
    static bool uninit();

    /// Whether a change has to be pushed to the engine at once.
    static bool isRendering()
    {
        return m_RenderMode != RenderMode::None || NodeVantorSettings::m_Settings.exportActive;
    }
    static bool isIprActive() { return m_RenderMode == RenderMode::Ipr; }
    static bool isViewportActive() { return m_RenderMode == RenderMode::Viewport; }

    /// `keepViewports` spares the viewports a redraw, for a caller that starts another session at once.
    static bool stopRender(bool keepViewports);
    /// Stops because something failed, which fails the command that waits for the render. Always false.
    static bool abortRender(bool keepViewports = false);
    static bool pauseRender(bool pause);
    static bool isPaused();
    static bool reloadSceneIfRendering();
    /// Redraws the viewports that show our render override.
    static void refreshViewports();

    // Starting (RenderManagerStart.cpp).

    /// Starts a session, or updates the running one if it has that mode. A viewport never interrupts another render.
    /// The objects are copies because starting resets the statics that a caller may pass.
    static bool startFrameRender(MObject renderLayer, MObject camera, const MTime& time, int width, int height,
                                 RenderMode::Mode mode);
    /// Works the cameras off from the last to the first.
    static bool renderFramesSequence(const MObject& renderLayer, const MObjectArray& cameras, const MTime& start,
                                     const MTime& end, int width, int height, bool toRenderView);
    static bool renderFramesSequence(const MObject& renderLayer, const MObject& camera, const MTime& start,
                                     const MTime& end, int width, int height, bool toRenderView);

    // What the engine renders (RenderManagerTarget.cpp).

    static bool isRenderTargetSet();
    /// Null stands for the target of the settings node.
    static bool setRenderTarget(Vantor::ApiNode* target);
    /// Gives the settings node's target. On failure it gives null, and the session is stopped.
    static Vantor::ApiNode* setRenderSize(int width, int height);
    static Size getActualRenderSize() { return {m_iRenderWidth, m_iRenderHeight}; }
    static Size getRenderSizeFromSettings();
    /// `round` makes a whole frame of it. The session's own renders keep a fraction, so that the picture shows the
    /// time that the scene was translated at and Maya stands at, and the frame's files and messages tell that time.
    static bool setCurrentFrame(double frame, bool round);
    static void refreshCurrentFrame();
    static void startImageCallback();

    // The Render View (RenderManagerView.cpp).

    static bool setCamera(MDagPath& camera);
    static bool setCamera(MObject camera);
    /// Makes a marquee the engine's render region or picks the focus under it, as the settings say.
    static void setupRegionRender(unsigned width, unsigned height);

    // Waiting for an output render (RenderManagerWait.cpp).

    /// Drives the session until it ends. False when a failure ended it; an interruption by the user is none.
    static bool waitForBatchRenderFinishes();

    // The engine's log (RenderManagerLog.cpp).

    /// Prints a line of the engine's log at idle time. Called on the engine's log thread.
    static bool setEngineLogMessage(const char* text);

    // The engine's images (RenderManagerDisplay.cpp, RenderStatistics.cpp, ImageFileName.cpp).

    /// Shows the latest image. When it completes a frame of an output render, saves that and moves the session on.
    static void imageReadyNotifyCallback();
    /// A copy of the pass on show, in RGBA. Until it has an image, the Render View gets a checkerboard.
    static std::vector<float> getFloatRenderBuffer(RenderStatistics& stats);
    /// The same for a viewport. Empty until the pass has an image.
    static std::vector<std::uint8_t> getCharRenderBuffer(RenderStatistics& stats);
    /// The lines of the caption, as far as the settings leave anything of them.
    static std::vector<MString> getStatisticsText(const RenderStatistics& stats);
    /// For the current frame, camera and batch layer. Too few samples make it the name of a backup.
    static ImageFileName getImageFileName(unsigned samples, unsigned maxSamples);

    /// The engine's image thread reads it too.
    static inline std::atomic<RenderMode::Mode> m_RenderMode = RenderMode::None;
    static inline bool m_bMayaBatchMode = false;
    /// An output render is in progress.
    static inline bool m_cBatchModeLock = false;

    /// Null outside a session.
    static inline MObject m_CamToRender;
    /// Those that follow the current one.
    static inline MObjectArray m_aCamsToRender;

    /// What the engine's film was last given; 0 outside a session.
    static inline int m_iRenderWidth = 0, m_iRenderHeight = 0;
    static inline bool m_bRenderViewStarted = false;
    static inline unsigned m_uiRenderViewWidth = 0, m_uiRenderViewHeight = 0;

    static inline double m_dCurrentFrame = 0;
    /// An empty range unless a sequence renders.
    static inline double m_dAnimStartFrame = std::numeric_limits<double>::max();
    static inline double m_dAnimEndFrame = std::numeric_limits<double>::lowest();
    static inline double m_dFrameStep = 1;

    /// Maya's number for the format of the files, and its extension word.
    static inline int m_iImageFormat = 32;
    static inline MString m_sImfPluginKey;
    /// Ends in a slash.
    static inline MString m_sSceneImagesPath;
    static inline MString m_PreviousSavedImageFile;
    static inline unsigned m_uiNextImageSaveSample = std::numeric_limits<unsigned>::max();

    /// Whether the render-layer node renders several layers for each frame. The node is null outside a session.
    static inline bool m_bHasBatchLayersSet = false;
    static inline NodeLayer* m_pBatchRenderLayer = nullptr;
    static inline std::size_t m_stNumBatchLayersToRender = 0;

    /// In microseconds, and 0 while no time is being measured.
    static inline std::uint64_t m_ullRenderStartTime = 0;
    /// Of the last image, in whole seconds.
    static inline unsigned m_uiImageRenderTime = 0;

    static RenderBuffer m_RenderBuffer;
    static ImagePlane m_ImagePlane;

private:
    struct Request;

    static bool beginBatchLayers(const Request& request);
    static void endBatchLayers();
    static bool updateSession(const Request& request);
    static bool startSession(const Request& request);
    static bool loadSession(const Request& request);
    /// stopRender(), except that a run of batch layers goes on.
    static void endSession(bool keepViewports);

    /// Sets m_CamToRender and has it translated afresh. The session stops if that camera is deleted.
    static void useCamera(const MObject& camera);

    static void prepareOutputFolders();
    static void chooseOutputFormat();

    static bool startRenderView(const MObject& camera, unsigned width, unsigned height);
    static void endRenderView();

    /// RenderManagerFrames.cpp
    static void followProgress(const ImageHeader& image);

    /// abortRender() ended the last output render.
    static inline bool m_bAborted = false;
};
