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

using Pieces = std::vector<std::string>;

MString folderOf(const MString& file)
{
    return file.substring(0, file.rindex('/'));
}

MString nameOf(const MString& file)
{
    return file.asChar() + file.rindex('/') + 1;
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

/// The name parted after each time it holds the scene's name, which loses the process id there. One piece when the
/// name is not made from the scene's.
Pieces partAfterSceneName(const std::string& name)
{
    const std::string base = sceneBaseName(), replacement = withoutProcessId(base);
    const std::size_t end = base.empty() ? 0 : suffixStart(name);
    Pieces pieces{""};
    std::size_t done = 0;
    for (std::size_t at; (at = name.find(base, done)) < end; done = at + base.size()) {
        pieces.back() += name.substr(done, at - done) + replacement;
        pieces.emplace_back();
    }
    pieces.back() += name.substr(done);
    return pieces;
}

Pieces partAt(const std::string& name, std::string_view token)
{
    Pieces pieces;
    std::size_t done = 0;
    for (std::size_t at; (at = name.find(token, done)) != std::string::npos; done = at + token.size())
        pieces.push_back(name.substr(done, at - done));
    pieces.push_back(name.substr(done));
    return pieces;
}

/// The piece, and the place in it, where the file's own name begins.
std::pair<std::string*, std::size_t> fileNameStart(Pieces& pieces)
{
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (const std::size_t slash = piece->rfind('/'); slash != std::string::npos)
            return {&*piece, slash + 1};
    }
    return {&pieces.front(), 0};
}

/// Puts `text` between the folder and the name.
void putInFront(const std::string& text, Pieces& pieces)
{
    const auto [piece, at] = fileNameStart(pieces);
    piece->insert(at, text);
}

void partInFront(Pieces& pieces)
{
    const auto [piece, at] = fileNameStart(pieces);
    const std::size_t index = piece - pieces.data();
    std::string name = piece->substr(at);
    piece->resize(at);
    pieces.insert(pieces.begin() + std::ptrdiff_t(index) + 1, std::move(name));
}

ImageFileName parted(const std::string& name)
{
    Pieces afterScene = partAfterSceneName(name);
    if (name.find(kPassToken) != std::string::npos) {
        std::string whole;
        for (const std::string& piece : afterScene)
            whole += piece;
        return {partAt(whole, kPassToken), ImageFileName::AtToken};
    }
    if (afterScene.size() > 1)
        return {std::move(afterScene), ImageFileName::AfterName};
    partInFront(afterScene);
    return {std::move(afterScene), ImageFileName::InFront};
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
    const std::string backupMark = (MString("backup_") + samples + "smp").asChar();
    const MString generated = generatedName();

    ImageFileName name{{isBackup ? "out_" + backupMark : "out", ""}};
    if (generated.length() > 0) {
        name = parted(generated.asChar());
        if (isBackup)
            putInFront(backupMark + "_", name.pieces);
        if (isBackup && name.passNamePlacement == ImageFileName::AfterName)
            name.passNamePlacement = ImageFileName::InFront;
    }
    if (!MFileObject::isAbsolutePath(name.text()))
        name.pieces.front().insert(0, (m_sSceneImagesPath + (isBackup ? "render_backups/" : "")).asChar());
    for (std::string& piece : name.pieces)
        std::ranges::replace(piece, '\\', '/');

    if (RenderMode::isOutput(m_RenderMode) && m_bHasBatchLayersSet && m_pBatchRenderLayer->isEnabled())
        putInFront((MString("layer_") + m_pBatchRenderLayer->currentLayer() + "/").asChar(), name.pieces);

    // Resolved here, before the passes' names go in, and never again: the folder is made, the files are written and
    // reported under the very names that come of this. A pass's name is a word, not a path to expand. No variable's
    // name spans two pieces, so expanding each alone is expanding the whole.
    for (std::string& piece : name.pieces) {
        MFileObject file;
        file.setRawFullName(piece.c_str());
        piece = (&piece == &name.pieces.front() ? file.resolvedFullName() : file.expandedFullName()).asChar();
    }
    return name;
}

MString ImageFileName::forPass(const MString& channelName, const char* fallback) const
{
    const std::string word = fitForFileName(channelName.asChar());
    std::string file;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) {
            std::string text = word;
            if (passNamePlacement == AtToken) {
                text = word.empty() ? fallback : word;
            } else if (!word.empty()) {
                // In a backup that is named after the scene, the pass still follows that name.
                const bool leads =
                    passNamePlacement == InFront && (file.empty() || file.back() == '/' || file.back() == '_');
                text = leads ? word + "_" : "_" + word;
            }
            file += text;
        }
        file += piece;
    }
    return file.c_str();
}

MString ImageFileName::text() const
{
    std::string text;
    for (const std::string& piece : pieces)
        text += (&piece == &pieces.front() ? "" : kPlaceholder) + piece;
    return text.c_str();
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
