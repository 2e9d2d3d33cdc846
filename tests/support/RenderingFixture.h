// A fixture for tests that render: a tiny scene, the three ways to render it, and the pictures that come out.
//
// The scene is empty but for the camera "shot", which stands at (0, 0, 10), looks down -Z with a field of view of 90
// degrees across, and is the only renderable one. Images are 32 x 24 with 4 samples, so the pixel (16 + 1.6 x,
// 12 + 1.6 y) shows the point (x, y, 0). The kernel is "kernel". Without an environment, light of 0.5 comes from all
// sides. Files are 8-bit PNG.
#pragma once

#include "support/PluginFixture.h"

#include <array>

/// Rows count from the bottom, and 1 is white.
struct Picture {
    using Pixel = std::array<float, 4>;

    const Pixel& at(unsigned x, unsigned y) const { return pixels.at(std::size_t(y) * width + x); }
    const Pixel& centre() const { return at(width / 2, height / 2); }
    /// "red", "green" or "blue" where that channel clearly leads, else "black" or "grey".
    std::string hueAt(unsigned x, unsigned y) const;
    std::string centreHue() const { return hueAt(width / 2, height / 2); }

    unsigned width = 0, height = 0;
    std::vector<Pixel> pixels;
};

/// The parts of the fixture that need no state, for use beside any other.
class RenderingSteps {
public:
    /// The MEL that builds the scene.
    static std::string sceneScript();
    /// The MEL for a cube of side 4 with the diffuse material `name`Material, whose colour is such as "1 0 0".
    static std::string cubeScript(const std::string& name, const std::string& color, double x = 0);

    /// Starts IPR through "shot", and gives its finished picture.
    static Picture startIpr();
    /// Lets the running render take in the latest edits and finish, and gives what the Render View then shows.
    static Picture finishedPicture();
    /// Renders the current frame through "shot", into the Render View and a file.
    static Picture renderFrame();
    static Picture renderViewPicture();
    /// At 8 bits a channel. Ends the test if the file can't be read.
    static Picture readPicture(const std::string& path);
    /// The regular files anywhere below a folder, relative to it and sorted.
    static std::vector<std::string> filesBelow(const std::string& folder);
};

class RenderingFixture : public PluginFixture, protected RenderingSteps {
protected:
    /// A file name, relative to the images folder, and a percentage.
    using Progress = std::vector<std::pair<std::string, int>>;

    void SetUp() override;

    static void addCube(const std::string& name, const std::string& color, double x = 0)
    {
        mel(cubeScript(name, color, x));
    }

    /// Runs the batch procedure, which needs a BatchRenderingFixture, and gives the progress that was reported.
    Progress renderBatch();

    std::string imagePath(const std::string& name = {}) const { return tempPath("project/images/" + name); }
    Strings imageFiles() const { return filesBelow(imagePath()); }
};

class BatchRenderingFixture : public RenderingFixture {
protected:
    void configure(host::control::Options& options) override { options.batch = true; }
};
