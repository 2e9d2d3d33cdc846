// Decides, when a render starts, where its files go and which format they have.
#include "core/Mel.h"
#include "core/Report.h"
#include "render/ImageFileName.h"
#include "render/RenderManager.h"
#include "translators/base/TranslatorBase.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct ImageFormat {
    int number; // Maya's
    const char* key;
};

constexpr ImageFormat kPng{32, "png"};
constexpr ImageFormat kMovie{23, "avi"};
constexpr ImageFormat kFormats[] = {
    {0, "gif"}, {1, "si"},   {2, "rla"},   {3, "tif"},  {4, "tif"},         {5, "sgi"},  {6, "als"},  {7, "maya"},
    {8, "jpg"}, {9, "eps"},  {10, "maya"}, {11, "cin"}, {12, "yuv"},        {13, "sgi"}, {19, "tga"}, {20, "bmp"},
    kMovie,     {31, "psd"}, kPng,         {35, "dds"}, {36, "psdLayered"}, {40, "exr"},
};

/// Earlier intermediate images go. The scene may lie among them, or the folder may lead to it, and it is the user's
/// work: it stays, and the user hears why. A link is no file of its own and stays anyway.
void deleteRegularFiles(const fs::path& folder)
{
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!fs::is_regular_file(entry->symlink_status(ignored)))
            continue;
        if (isSceneFile(entry->path()))
            reportWarning("Vantor: the scene " + inQuotes(entry->path().c_str()) +
                          " lies in the backup folder and is kept");
        else
            fs::remove(entry->path(), ignored);
    }
}

} // namespace

// A folder that can't be made is reported when a file is to go into it.
void RenderManager::prepareOutputFolders()
{
    if (runMel("    string $imgDir = `workspace -q -fre \"images\"`;    workspace -expandName $imgDir;",
               m_sSceneImagesPath))
        m_sSceneImagesPath += "/";
    else
        m_sSceneImagesPath = "./Renders/";

    constexpr mode_t permissions = 0775;
    const MString backups = m_sSceneImagesPath + "render_backups";
    mkdir(m_sSceneImagesPath.asChar(), permissions);
    mkdir(backups.asChar(), permissions);
    deleteRegularFiles(backups.asChar());
}

void RenderManager::chooseOutputFormat()
{
    const auto use = [](const ImageFormat& format) {
        m_iImageFormat = format.number;
        m_sImfPluginKey = format.key;
    };

    const MPlug number = TranslatorBase::m_RenderGlobalsSettings.findPlug("imageFormat");
    if (number.isNull())
        return use(kPng);
    const MPlug key = TranslatorBase::m_RenderGlobalsSettings.findPlug("imfPluginKey");
    m_iImageFormat = number.asShort();
    m_sImfPluginKey = key.isNull() ? MString() : key.asString();

    if (m_iImageFormat == kMovie.number && m_RenderMode != RenderMode::Batch)
        return use(kPng);
    if (m_sImfPluginKey.length() == 0) {
        const ImageFormat* format = std::ranges::find(kFormats, m_iImageFormat, &ImageFormat::number);
        use(format == std::end(kFormats) ? kPng : *format);
    }
}
