// The names of rendered images, for the API and for the `renderSettings` command.

#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "graph/Api.h"
#include "graph/Graph.h"
#include "mel/FlagTable.h"
#include "mel/Interpreter.h"
#include "nodes/shading/RenderLayers.h"
#include "scene/SceneFile.h"

#include <maya/MCommonRenderSettingsData.h>
#include <maya/MRenderUtil.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace host;

namespace {

// Reads the plug on each call, so the result follows the scene and must not be assumed to match
// settings that were filled in earlier.
Value global(const std::string& attribute)
{
    return requireNode("defaultRenderGlobals").plug(attribute).read();
}

// A custom format takes precedence over the number, with "maya" standing for iff. Otherwise 8
// gives "jpg", and a number that is not in the table gives "png".
std::string extensionOf(const MCommonRenderSettingsData& settings)
{
    static const std::map<unsigned, std::string> kExtensions = {
        {0, "gif"},  {1, "pic"},  {2, "rla"},  {3, "tif"},  {4, "tif"},  {5, "sgi"},  {6, "als"},  {7, "iff"},
        {8, "jpg"},  {9, "eps"},  {10, "iff"}, {11, "cin"}, {12, "yuv"}, {13, "sgi"}, {19, "tga"}, {20, "bmp"},
        {23, "avi"}, {31, "psd"}, {32, "png"}, {35, "dds"}, {36, "psd"}, {40, "exr"}};
    if (settings.customImageFormat.length() > 0)
        return settings.customImageFormat == "maya" ? "iff" : toStd(settings.customImageFormat);
    const auto found = kExtensions.find(settings.imageFormat);
    return found == kExtensions.end() ? "png" : found->second;
}

/// Path and namespace separators cannot stay in a file name.
std::string asFileName(std::string nodeName)
{
    // The leading bar of a full path would become a stray underscore, so it goes first:
    // "|rig|cam:main" turns into "rig_cam_main".
    if (nodeName.starts_with('|'))
        nodeName.erase(0, 1);
    std::ranges::replace_if(
        nodeName, [](char c) { return c == '|' || c == ':'; }, '_');
    return nodeName;
}

/// A camera is known by its transform.
std::string cameraName(const std::string& name)
{
    // A name that matches no node is used as it stands. A shape is replaced by its first parent,
    // which relies on every shape having one.
    const Node* node = graph().findNode(name);
    return asFileName(node && node->isShape() ? (*node->parents().begin())->uniqueName() : name);
}

// A single renderable node needs no folder to tell its images apart, hence more than one is asked
// for.
bool severalRenderable(MFn::Type type)
{
    return std::ranges::count_if(graph().nodes(), [type](const Node* node) {
               return node->hasFn(type) && node->plug("renderable").read().toBool();
           }) > 1;
}

/// False if the text has neither form of the token.
bool fillToken(MString& text, const char* token, const char* shortToken, const std::string& value)
{
    // This has to be looked up before the substitutions, which remove the tokens.
    const bool found = text.indexW(token) >= 0 || text.indexW(shortToken) >= 0;
    text.substitute(token, toMString(value));
    text.substitute(shortToken, toMString(value));
    return found;
}

/// The prefix with its tokens filled in. Layers and cameras that it does not tell apart get a folder each.
std::string stemOf(const MString& prefix, const std::string& scene, const std::string& camera, const Node& layer)
{
    // The default layer is recognised by identity, not by name, and appears in file names as
    // "masterLayer" whatever its node is called.
    const std::string layerName = &layer == &defaultRenderLayer() ? "masterLayer" : asFileName(layer.name());
    MString stem = prefix.length() > 0 ? prefix : "<Scene>";
    std::string folders;
    // `fillToken` must stay on the left of the `&&`. It does the substitution as well as the test,
    // and would be skipped whenever there is just one renderable layer.
    if (!fillToken(stem, "<RenderLayer>", "%l", layerName) && severalRenderable(MFn::kRenderLayer))
        folders += layerName + "/";
    // The same order holds here. Without a camera the token is still replaced, but no folder is
    // added.
    if (!fillToken(stem, "<Camera>", "%c", cameraName(camera)) && !camera.empty() && severalRenderable(MFn::kCamera))
        folders += cameraName(camera) + "/";
    // The results are ignored here because a prefix without a version or scene needs no folder in
    // their place.
    fillToken(stem, "<Version>", "%v", global("renderVersion").toString());
    // Filled last, so a scene name that happens to contain %l, %c or %v keeps that text.
    fillToken(stem, "<Scene>", "%s", scene);

    // Folders go in front of a relative path but directly before the file name of an absolute one.
    // With the folder "masterLayer/", "a/shot" becomes "masterLayer/a/shot" and "/out/shot"
    // becomes "/out/masterLayer/shot".
    const std::filesystem::path path = toStd(stem);
    return path.is_absolute() ? (path.parent_path() / folders / path.filename()).string() : folders + path.string();
}

// Joins stem, frame and extension, and puts the images directory in front if a full path is
// wanted. The frame is text, so that callers can pass a number or a placeholder.
std::string imageName(const MCommonRenderSettingsData& settings, bool fullPath, const std::string& stem,
                      const std::string& frame, const std::string& format)
{
    enum { kNoExtension = 1, kCustomExtension = 2 }; // outFormatControl
    enum { kNoPeriod = 0, kUnderscore = 2 };         // periodInExt
    // These two, like putFrameBeforeExt below, are read from the scene at the time of naming and
    // are not part of the settings passed in.
    const int control = global("outFormatControl").toInt(), period = global("periodInExt").toInt();

    std::string extension = "." + (control == kCustomExtension ? toStd(settings.customExt) : format);
    // The period goes together with the extension, so that no name ends in a lone ".".
    if (control == kNoExtension)
        extension.clear();
    std::string name = stem + extension;
    // With stem "shot", frame "0007" and extension ".png", the frame goes in the middle as
    // "shot0007.png" for period 0, "shot_0007.png" for 2 and "shot.0007.png" for other values.
    // Without putFrameBeforeExt the result is "shot.png.0007". A still image has no frame in its
    // name.
    if (settings.isAnimated() && global("putFrameBeforeExt").toBool())
        name = stem + (period == kNoPeriod ? "" : period == kUnderscore ? "_" : ".") + frame + extension;
    else if (settings.isAnimated())
        name += "." + frame;

    // A prefix that was absolute has given an absolute name already, which must not be put below
    // the images directory.
    if (!fullPath || name.starts_with('/'))
        return name;
    // The directory comes from the workspace's file rule for images, expanded by the `workspace`
    // command, so that command must have been added to the interpreter.
    const mel::Value images = instance().interpreter().run("workspace -expandName `workspace -q -fre images`");
    return (std::filesystem::path(images.toString()) / name).string();
}

std::string frameText(const MCommonRenderSettingsData& settings, double frame)
{
    // Requiring a positive step also avoids a division by zero. With start 1, step 2, renumbering
    // from 10 by 5, frame 5 becomes 10 + (5 - 1) / 2 * 5 = 20.
    if (settings.renumberFrames && settings.frameBy > 0)
        frame = settings.renumberStart +
                (frame - settings.frameStart.as(MTime::uiUnit())) / settings.frameBy * settings.renumberBy;
    // The sign is taken off so that the zeros can go between it and the digits: -5 with a padding
    // of 4 gives "-0005". Fractions are rounded to the nearest whole frame.
    const std::string digits = std::to_string(std::llround(std::abs(frame)));
    // Padding is capped at 10 and never shortens a number: 12345 with a padding of 3 stays
    // "12345".
    const std::size_t length = std::max<std::size_t>(digits.size(), std::min(settings.framePadding, 10u));
    return (frame < 0 ? "-" : "") + std::string(length - digits.size(), '0') + digits;
}

/// -genericFrameImageName puts its own text where the frame number goes.
mel::Value renderSettings(const mel::Arguments& arguments)
{
    MCommonRenderSettingsData settings;
    MRenderUtil::getCommonRenderSettings(settings);
    const std::string file = service<SceneFile>().path;
    // A scene without a file is called "untitled"; otherwise the directory and the last extension
    // are taken off.
    const std::string scene = file.empty() ? "untitled" : std::filesystem::path(file).stem().string();
    const std::string camera = arguments.has("camera") ? requireNode(arguments.string("camera")).uniqueName() : "";
    const Node& layer = arguments.has("layer") ? requireNode(arguments.string("layer")) : currentRenderLayer();
    const bool fullPath = arguments.has("fullPath");

    mel::StringArray names;
    // The order of the result is fixed as first, last, generic, whatever the order of the flags.
    // Flags that were not given add no entry.
    for (const auto& [flag, time] :
         {std::pair{"firstImageName", settings.frameStart}, {"lastImageName", settings.frameEnd}}) {
        if (arguments.has(flag))
            names.push_back(toStd(settings.getImageName(fullPath ? settings.kFullPathImage : settings.kRelativePath,
                                                        time.as(MTime::uiUnit()), toMString(scene), toMString(camera),
                                                        "", toMObject(layer))));
    }
    // This goes to `imageName` directly, as the text given must be neither padded nor renumbered
    // like a frame number.
    if (arguments.has("genericFrameImageName"))
        names.push_back(imageName(settings, fullPath, stemOf(settings.name, scene, camera, layer),
                                  arguments.string("genericFrameImageName"), extensionOf(settings)));
    return names;
}

} // namespace

// Takes a snapshot of the two default nodes, so later changes to the scene do not show in
// `settings` until it is filled again.
void MRenderUtil::getCommonRenderSettings(MCommonRenderSettingsData& settings)
{
    const Node& resolution = requireNode("defaultResolution");
    settings.name = toMString(global("imageFilePrefix").toString());
    settings.imageFormat = global("imageFormat").toInt();
    settings.customImageFormat = toMString(global("imfPluginKey").toString());
    settings.customExt = toMString(global("outFormatExt").toString());
    settings.frameStart = global("startFrame").toTime();
    settings.frameEnd = global("endFrame").toTime();
    settings.frameBy = float(global("byFrameStep").toDouble());
    settings.framePadding = global("extensionPadding").toInt();
    settings.renumberFrames = global("modifyExtension").toBool();
    settings.renumberStart = float(global("startExtension").toDouble());
    settings.renumberBy = float(global("byExtension").toDouble());
    settings.width = resolution.plug("width").read().toInt();
    settings.height = resolution.plug("height").read().toInt();
    settings.m_animated = global("animation").toBool();
}

MString MCommonRenderSettingsData::getImageName(MpathType type, double frameNumber, const MString& sceneName,
                                                const MString& camera, const MString& fileFormat,
                                                const MObject& layer) const
{
    // A null layer object means the current render layer.
    const Node* layerNode = toNode(layer);
    const std::string stem =
        stemOf(name, toStd(sceneName), toStd(camera), layerNode ? *layerNode : currentRenderLayer());
    return toMString(imageName(*this, type == kFullPathImage, stem, frameText(*this, frameNumber),
                               fileFormat.length() > 0 ? toStd(fileFormat) : extensionOf(*this)));
}

void host::addRenderSettingsCommand(mel::Interpreter& interpreter)
{
    interpreter.addCommand("renderSettings",
                           {.flags = mel::flagTable("camera/cam:s layer/lyr:s fullPath/fp firstImageName/fin "
                                                    "lastImageName/lin genericFrameImageName/gin:s"),
                            .maxObjects = 0},
                           renderSettings);
}
