/*
 * Sets up the tiny scene, renders it interactively, as a single frame or as a batch, and turns the
 * results into Pictures. The steps are static and act on the running host, so they need it started
 * and the plug-in loaded; RenderingFixture sees to both and then runs the scene script.
 * Interactive and single-frame renders are read back from the Render View, image files through
 * MImage.
 */
#include "support/RenderingFixture.h"

#include <control/Progress.h>
#include <control/RenderControl.h>
#include <control/RenderView.h>
#include <maya/MImage.h>
#include <maya/MString.h>
#include <vantor/ApiRenderEngine.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace control = host::control;

void run(const std::string& script)
{
    // A refused script fails the test but doesn't stop it.
    const control::Result result = control::runMel(script);
    EXPECT_TRUE(result.ok) << script << ": " << result.error;
}

} // namespace

std::string Picture::hueAt(unsigned x, unsigned y) const
{
    const Pixel& pixel = at(x, y);
    constexpr const char* names[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        // A channel leads if it exceeds 0.05 plus one and a half times the larger of the other
        // two. With (0.5, 0.2, 0.1) the limit for red is 0.35, so the pixel is red; with (0.5,
        // 0.4, 0.1) it is 0.65, no channel leads, and the pixel is grey. The fourth value plays no
        // part.
        if (pixel[i] > 0.05f + 1.5f * std::max(pixel[(i + 1) % 3], pixel[(i + 2) % 3]))
            return names[i];
    }
    return std::max({pixel[0], pixel[1], pixel[2]}) < 0.05f ? "black" : "grey";
}

std::string RenderingSteps::sceneScript()
{
    // Apertures are in inches and the focal length in millimetres: half of 25.4 over 12.7 is 1,
    // the tangent of 45 degrees, hence 90 degrees across. At distance 10 the half width of 16
    // pixels spans 10 units, or 1.6 pixels a unit. The aperture of 1 by 0.75 has the shape of the
    // 32 x 24 image.
    return R"(
        setCurrentRenderer VantorRender;
        setAttr defaultResolution.width 32;
        setAttr defaultResolution.height 24;
        setAttr defaultResolution.deviceAspectRatio (32 / 24.0);
        setAttr defaultRenderGlobals.imageFormat 32;
        setAttr vantorSettings.ExrResolution 2;

        createNode transform -name shot;
        createNode camera -name shotShape -parent shot;
        setAttr shot.translateZ 10;
        setAttr shot.horizontalFilmAperture 1;
        setAttr shot.verticalFilmAperture 0.75;
        setAttr shot.focalLength 12.7;
        makeCameraRenderable shot;

        createNode vantorKernel -name kernel;
        setAttr kernel.MaxSamples 4;
        connectAttr -force kernel.outKernel vantorSettings.Kernel;
    )";
}

std::string RenderingSteps::cubeScript(const std::string& name, const std::string& color, double x)
{
    // Both names derive from the cube's, so each cube in a scene needs its own: "left" gives
    // "leftMaterial" and "leftSG".
    const std::string material = name + "Material", group = name + "SG";
    return "polyCube -width 4 -height 4 -depth 4 -name " + name + ";" +                //
           "setAttr " + name + ".translateX " + std::to_string(x) + ";" +              //
           "shadingNode -asShader vantorDiffuseMaterial -name " + material + ";" +     //
           "vantor -tcp \"" + material + ".Diffuse\" " + color + ";" +                 //
           "sets -renderable true -noSurfaceShader true -empty -name " + group + ";" + //
           "connectAttr " + material + ".outColor " + group + ".surfaceShader;" +      //
           "sets -edit -forceElement " + group + " " + name + ";";
}

Picture RenderingSteps::startIpr()
{
    run("startIprRendering renderView shot");
    return finishedPicture();
}

// Showing an image can restart the render, for one when the user has drawn a marquee.
Picture RenderingSteps::finishedPicture()
{
    // Lets pending edits reach the engine before the change level is read.
    control::pumpIdle();
    std::uint64_t level = 0;
    do {
        // The level is noted before the wait and compared after idle work has run. If that work
        // changed something, the finished image is out of date, and the loop waits for the next
        // one.
        level = Vantor::ApiRenderEngine::getCurrentChangeLevel();
        EXPECT_TRUE(engine::control::waitForRender()) << "No render finished";
        control::pumpIdle();
    } while (level != Vantor::ApiRenderEngine::getCurrentChangeLevel());
    return renderViewPicture();
}

Picture RenderingSteps::renderFrame()
{
    // The view is read straight after the command, without the waiting that IPR needs.
    run("renderWindowRenderCamera render renderView shot");
    return renderViewPicture();
}

Picture RenderingSteps::renderViewPicture()
{
    const control::RenderView& view = control::renderView();
    // The pixels are copied, so a later render leaves the Picture as it is.
    return {view.width, view.height, view.pixels};
}

Picture RenderingSteps::readPicture(const std::string& path)
{
    MImage image;
    Picture picture;
    // The size is asked for only once the file has been read.
    if (!image.readFromFile(path.c_str()) || !image.getSize(picture.width, picture.height))
        throw std::runtime_error("Could not read the image " + path);
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    const unsigned char* next = image.pixels();
    // Takes four bytes a pixel in the order they are stored, and maps 0 to 255 onto 0 to 1.
    for (Picture::Pixel& pixel : picture.pixels)
        std::ranges::generate(pixel, [&] { return static_cast<float>(*next++) / 255; });
    return picture;
}

std::vector<std::string> RenderingSteps::filesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    // With an error code, a folder that doesn't exist gives an empty list instead of an exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are iterated in no particular order, so tests can compare the list only once it
    // is sorted.
    std::ranges::sort(files);
    return files;
}

void RenderingFixture::SetUp()
{
    // The plug-in has to be loaded first, as the script creates and sets nodes of its types.
    PluginFixture::SetUp();
    engine::control::setRenderThreads(2);
    mel(sceneScript());
}

RenderingFixture::Progress RenderingFixture::renderBatch()
{
    Progress progress;
    control::listenToRenderProgress([&](const std::string& file, int percent) {
        // Cuts off the images folder, so that tests see names that don't depend on the temporary
        // folder. A file elsewhere keeps its full path.
        progress.emplace_back(file.starts_with(imagePath()) ? file.substr(imagePath().size()) : file, percent);
    });
    mel("mayaBatchRenderProcedure \"\"");
    // The listener refers to the local `progress`, so it must be removed before this returns.
    control::listenToRenderProgress({});
    return progress;
}
