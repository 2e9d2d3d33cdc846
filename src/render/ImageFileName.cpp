#include "render/ImageFileName.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "render/RenderManager.h"
#include "settings/NodeLayer.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MFileIO.h>
#include <maya/MFileObject.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MStringArray.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kPassToken = "%p";
constexpr const char* kPlaceholder = ImageFileName::m_szPlaceholder;

MString folderOf(const MString& file)
{
    return file.substring(0, file.rindex('/'));
}

MString nameOf(const MString& file)
{
    return file.asChar() + file.rindex('/') + 1;
}

/// Puts `text` between the folder and the name.
MString withPrefix(const MString& text, const MString& file)
{
    return folderOf(file) + text + nameOf(file);
}

MString frameText()
{
    constexpr int kLongestFileName = 255;
    const MPlug paddingPlug = TranslatorBase::m_RenderGlobalsSettings.findPlug("extensionPadding");
    const int padding = paddingPlug.isNull() ? 0 : std::min(paddingPlug.asInt(), kLongestFileName);
    std::string text = (MString() + RenderManager::m_dCurrentFrame).asChar();
    const std::size_t afterSign = text.starts_with('-');
    text.insert(afterSign, std::max(0, padding - int(text.size())), '0');
    return text.c_str();
}

/// What Maya's render globals call the current frame of the current camera. Empty when that fails.
MString generatedName()
{
    MString command = "renderSettings";
    if (!TranslatorBase::m_Camera.isNull())
        command += " -camera " + melQuote(Plugs::uniqueNodeName(TranslatorBase::m_Camera));
    MStringArray names;
    if (!MGlobal::executeCommand(command + " -gin " + melQuote(frameText()), names) || names.length() == 0)
        return {};
    MString name = names[0];
    name.substitute("\\", "/");
    // Outside a batch render PNG files stand in for a movie, and must not take its name.
    if (RenderManager::m_sImfPluginKey == "png" && std::string_view(name.asChar()).ends_with(".avi"))
        name = name.substring(0, name.rindex('.')) + "png";
    return name;
}

/// Empty when the scene's file has no Maya extension.
std::string sceneBaseName()
{
    std::string scene = nameOf(MFileIO::currentFile()).asChar();
    if (scene.empty())
        scene = "out.ma";
    const std::size_t extension = scene.rfind(".m");
    return extension == std::string::npos ? "" : scene.substr(0, extension);
}

/// For a batch render Maya saves the scene as "name__4711", and the images are to keep the name alone.
std::string withoutProcessId(const std::string& base)
{
    const std::size_t digits = base.find_last_not_of("0123456789") + 1;
    const bool isBatch = RenderManager::m_RenderMode == RenderManager::RenderMode::Batch;
    return isBatch && digits >= 4 && base.compare(digits - 2, 2, "__") == 0 ? base.substr(0, digits - 2) : base;
}

/// Where the frame number and the extension begin. A scene called "010" or "p" may well turn up in them.
std::size_t suffixStart(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && name.find('/', dot) == std::string::npos)
        name = name.substr(0, dot);
    const std::string frame = std::string(".") + frameText().asChar();
    return name.ends_with(frame) ? name.size() - frame.size() : name.size();
}

/// False when the name is not made from the scene's.
bool replaceSceneName(MString& name, const char* addition)
{
    const std::string base = sceneBaseName(), replacement = withoutProcessId(base) + addition;
    const std::string old = name.asChar();
    const std::size_t end = base.empty() ? 0 : suffixStart(old);
    std::string result;
    std::size_t done = 0;
    for (std::size_t at; (at = old.find(base, done)) < end; done = at + base.size())
        result += old.substr(done, at - done) + replacement;
    name = (result + old.substr(done)).c_str();
    return done > 0;
}

ImageFileName withPlaceholder(MString name)
{
    const bool hasToken = name.indexW(kPassToken) >= 0;
    const bool hasBase = replaceSceneName(name, hasToken ? "" : kPlaceholder);
    if (hasToken) {
        name.substitute(kPassToken, kPlaceholder);
        return {name, ImageFileName::AtToken};
    }
    if (hasBase)
        return {name, ImageFileName::AfterName};
    return {withPrefix(kPlaceholder, name), ImageFileName::InFront};
}

/// A channel name is text from the scene, which must not move the file to another folder.
std::string fitForFileName(std::string name)
{
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == '\\'; }, '_');
    return !name.empty() && name.find_first_not_of('.') == std::string::npos ? "_" : name;
}

} // namespace

ImageFileName RenderManager::getImageFileName(unsigned samples, unsigned maxSamples)
{
    const bool isBackup = samples < maxSamples;
    const MString backupMark = MString("backup_") + samples + "smp";
    const MString generated = generatedName();

    ImageFileName name{(isBackup ? "out_" + backupMark : "out") + kPlaceholder};
    if (generated.length() > 0) {
        name = withPlaceholder(generated);
        if (isBackup)
            name.pattern = withPrefix(backupMark + "_", name.pattern);
        if (isBackup && name.passNamePlacement == ImageFileName::AfterName)
            name.passNamePlacement = ImageFileName::InFront;
    }
    if (!MFileObject::isAbsolutePath(name.pattern))
        name.pattern = m_sSceneImagesPath + (isBackup ? "render_backups/" : "") + name.pattern;
    name.pattern.substitute("\\", "/");

    if (RenderMode::isOutput(m_RenderMode) && m_bHasBatchLayersSet && m_pBatchRenderLayer->isEnabled())
        name.pattern = withPrefix(MString("layer_") + m_pBatchRenderLayer->currentLayer() + "/", name.pattern);

    // Resolved here, before the passes' names go in, and never again: the folder is made, the files are written and
    // reported under the very names that come of this. A pass's name is a word, not a path to expand.
    MFileObject resolved;
    resolved.setRawFullName(name.pattern);
    name.pattern = resolved.resolvedFullName();
    return name;
}

MString ImageFileName::forPass(const MString& channelName, const char* fallback) const
{
    const std::string word = fitForFileName(channelName.asChar());
    const std::string_view placeholder = m_szPlaceholder;
    std::string file = pattern.asChar();
    for (std::size_t at = file.find(placeholder); at != std::string::npos; at = file.find(placeholder, at)) {
        std::string text = word;
        if (passNamePlacement == AtToken) {
            text = word.empty() ? fallback : word;
        } else if (!word.empty()) {
            // In a backup that is named after the scene, the placeholder still follows that name.
            const bool leads = passNamePlacement == InFront && (at == 0 || file[at - 1] == '/' || file[at - 1] == '_');
            text = leads ? word + "_" : "_" + word;
        }
        file.replace(at, placeholder.size(), text);
        at += text.size();
    }
    return file.c_str();
}

bool createOutputPath(const MString& file)
{
    if (file.length() == 0)
        return reportError("Vantor: Trying to use empty output path");
    // The name is resolved already, and resolving it again could lead elsewhere.
    const MString folder = folderOf(file);
    const MString failure = "Vantor: Error creating output directory: " + inQuotes(folder);
    if (!MFileObject().setRawPath(folder))
        return reportError(failure);
    std::error_code error;
    if (std::filesystem::exists(folder.asChar(), error))
        return true;
    int created = 0;
    return (runMel("sysFile -md " + melQuote(folder), created) && created != 0) || reportError(failure);
}
