#include "render/ImageFileName.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "render/FrameName.h"
#include "render/RenderManager.h"
#include "settings/NodeLayer.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MFileIO.h>
#include <maya/MFileObject.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MStringArray.h>

#include <algorithm>
#include <cctype>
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

MPlug renderGlobal(const char* attribute)
{
    return TranslatorBase::m_RenderGlobalsSettings.findPlug(attribute);
}

int renderGlobalInt(const char* attribute)
{
    const MPlug plug = renderGlobal(attribute);
    return plug.isNull() ? 0 : plug.asInt();
}

MString frameText()
{
    constexpr int kLongestFileName = 255;
    const int padding = std::min(renderGlobalInt("extensionPadding"), kLongestFileName);
    std::string text = frameName(RenderManager::m_dCurrentFrame).asChar();
    const std::size_t afterSign = text.starts_with('-');
    text.insert(afterSign, std::max(0, padding - int(text.size())), '0');
    return text.c_str();
}

/// What Maya's render globals call the current frame of the current camera, with the variables of the environment
/// expanded as Maya resolves a file name, and only once. Empty when that fails. A variable stands for its value as if
/// the user had typed that in its place: it may name a folder of its own, hold the file's name, or a "%p".
MString generatedName()
{
    MString command = "renderSettings";
    if (!TranslatorBase::m_Camera.isNull())
        command += " -camera " + melQuote(Plugs::uniqueNodeName(TranslatorBase::m_Camera));
    MStringArray names;
    if (!MGlobal::executeCommand(command + " -gin " + melQuote(frameText()), names) || names.length() == 0)
        return {};
    MFileObject file;
    file.setRawFullName(names[0]);
    MString name = file.expandedFullName();
    name.substitute("\\", "/");
    return name;
}

/// Outside a batch render PNG files stand in for a movie, and must not take its name. Only the end of the parted name
/// changes: the name is parted as Maya gave it, where the extension is the movie's.
void standInForMovie(std::string& end)
{
    if (RenderManager::m_sImfPluginKey == "png" && end.ends_with(".avi"))
        end.replace(end.size() - 3, 3, "png");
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

enum { kNoExtension = 1, kCustomExtension = 2 }; // outFormatControl

/// `text` without `end`, where it ends so.
std::string_view without(std::string_view text, std::string_view end)
{
    return text.ends_with(end) ? text.substr(0, text.size() - end.size()) : text;
}

/// `text` without the extension that the settings give it: the user's own text, periods and all, or that of the image
/// format, which is a word.
std::string_view withoutExtension(std::string_view text, int control)
{
    if (control == kCustomExtension)
        return without(text, std::string(".") + renderGlobal("outFormatExt").asString().asChar());
    const std::size_t dot = text.rfind('.');
    return control != kNoExtension && dot != std::string_view::npos ? text.substr(0, dot) : text;
}

/// Where the frame number and the extension begin. A scene called "010" or "p" may well turn up in them, and an
/// extension of the user's may end as the frame number does. Maya writes the frame number before the extension, with a
/// period, an underscore or nothing in front of it, or after the extension with a period, or where there is no
/// extension; and none at all for a still image.
std::size_t suffixStart(std::string_view name)
{
    const int control = renderGlobalInt("outFormatControl");
    const bool isAnimated = renderGlobalInt("animation") != 0;
    const std::string frame = isAnimated ? frameText().asChar() : "";
    if (isAnimated && renderGlobalInt("putFrameBeforeExt") == 0) // "shot.exr.0010"
        return withoutExtension(without(name, "." + frame), control).size();
    return without(withoutExtension(name, control), frame).size();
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

/// A letter or a digit, of any script: a byte of a character beyond ASCII belongs to a word as well.
bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

/// One place of the scene's name in a file name.
struct ScenePlace {
    std::size_t at;
    bool isWord; // it stands as a word of its own
};

/// Where the scene's name stands before the frame and the extension: as a word of its own, or, where `inWords`, also
/// within a longer word. A name that begins with "p" right after a "%" would cut the pass's token in two.
std::vector<ScenePlace> sceneNamePlaces(const std::string& name, const std::string& base, bool inWords)
{
    std::vector<ScenePlace> places;
    const std::size_t suffix = suffixStart(name), end = base.empty() ? 0 : suffix;
    for (std::size_t at = 0; (at = name.find(base, at)) < end;) {
        const std::size_t after = at + base.size();
        const bool isInToken = at > 0 && name[at - 1] == '%' && base.starts_with('p');
        const bool startsWord = at == 0 || (!isWordCharacter(name[at - 1]) && !isInToken);
        const bool endsWord = after == name.size() || after == suffix || !isWordCharacter(name[after]);
        if ((startsWord && endsWord) || (inWords && !isInToken)) {
            places.push_back({at, startsWord && endsWord});
            at = after;
        } else {
            ++at;
        }
    }
    return places;
}

/// Parts the name where a pass's name goes: at each "%p" that the user wrote, or else after each place of the scene's
/// name in the file's own name. Only there did the naming rules put it: a folder, or a longer word that holds it, is
/// the user's. What the scene's name holds is text, a "%p" included.
ImageFileName parted(const std::string& name)
{
    const std::string base = sceneBaseName(), replacement = withoutProcessId(base);
    const std::size_t fileStart = name.rfind('/') + 1;
    // A process id is cut wherever the scene's name stands, lest each run name new files. Elsewhere, in a folder or in
    // a longer word, the scene's name is the user's text.
    const bool isCut = replacement != base;
    std::vector<ScenePlace> places = sceneNamePlaces(name, base, isCut);
    if (!isCut)
        std::erase_if(places, [fileStart](const ScenePlace& place) { return place.at < fileStart; });

    // The user's text alternates with the scene's name: text, scene, text, ..., text.
    Pieces texts;
    std::size_t done = 0;
    for (const ScenePlace& place : places) {
        texts.push_back(name.substr(done, place.at - done));
        done = place.at + base.size();
    }
    texts.push_back(name.substr(done));
    const bool hasToken =
        std::ranges::any_of(texts, [](const std::string& text) { return text.find(kPassToken) != std::string::npos; });

    Pieces pieces{""};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            pieces.back() += replacement;
            if (!hasToken && places[i - 1].isWord && places[i - 1].at >= fileStart)
                pieces.emplace_back();
        }
        const Pieces parts = hasToken ? partAt(texts[i], kPassToken) : Pieces{texts[i]};
        pieces.back() += parts.front();
        pieces.insert(pieces.end(), parts.begin() + 1, parts.end());
    }
    if (hasToken)
        return {std::move(pieces), ImageFileName::AtToken};
    if (pieces.size() > 1)
        return {std::move(pieces), ImageFileName::AfterName};
    partInFront(pieces);
    return {std::move(pieces), ImageFileName::InFront};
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
        standInForMovie(name.pieces.back());
        if (isBackup)
            putInFront(backupMark + "_", name.pieces);
        if (isBackup && name.passNamePlacement == ImageFileName::AfterName)
            name.passNamePlacement = ImageFileName::InFront;
    }
    for (std::string& piece : name.pieces)
        std::ranges::replace(piece, '\\', '/');

    // Expanded already, and never again: the folder is made, the files are written and reported under the very names
    // that come of this. A pass's name is a word, not a path to expand.
    if (!MFileObject::isAbsolutePath(name.text())) {
        MString images = m_sSceneImagesPath + (isBackup ? "render_backups/" : "");
        images.substitute("\\", "/");
        MFileObject folder;
        folder.setRawFullName(images);
        name.pieces.front().insert(0, folder.resolvedFullName().asChar());
    }

    if (RenderMode::isOutput(m_RenderMode) && m_bHasBatchLayersSet && m_pBatchRenderLayer->isEnabled())
        putInFront((MString("layer_") + m_pBatchRenderLayer->currentLayer() + "/").asChar(), name.pieces);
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

bool isSceneFile(const std::string& name)
{
    const std::filesystem::path scene = MFileIO::currentFile().asChar();
    std::vector<std::string> files{scene};
    // The images of a copy "name__4711" take the name alone, and so reach for the user's own file beside it.
    const std::string base = scene.stem(), own = withoutProcessId(base);
    if (own != base)
        files.push_back(scene.parent_path() / (own + scene.extension().string()));
    // One file, whatever the links to it. A name that leads to no file yet is none of the scene's.
    return std::ranges::any_of(files, [&](const std::string& file) {
        std::error_code error;
        return std::filesystem::equivalent(name, file, error);
    });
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
