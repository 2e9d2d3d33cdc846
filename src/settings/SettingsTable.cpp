// Every setting of the node "vantorSettings". Scene files and MEL scripts rely on the names and the enum values.
#include "core/PinData.h"
#include "settings/Setting.h"
#include "settings/SettingsAttributes.h"

#include <algorithm>

namespace {

using A = SettingsAttributes;
using V = SettingsValues;
using Effect = Setting::Effect;
using Rows = std::vector<Setting>;

// clang-format off

Rows versionStamps()
{
    // Spans the whole int range, so that no stored version falls outside it. With 32 bits,
    // -kIntMax - 1 is -2147483648, one below the negated maximum.
    const Range stamp{.min = -kIntMax - 1, .max = kIntMax, .initial = -1};
    return {
        intSetting(A::m_VantorVersion, {"vntVersion", "vntvr", "Vantor version"}, stamp).hidden(),
        intSetting(A::m_PluginVersion, {"pluginVersion", "plgvr", "Plugin version"}, stamp).hidden(),
    };
}

// No row here names an option variable with local(), so these values stay with the scene even
// while sceneSpecificSettings is off. That switch has to be one of them: it decides where the
// machine-local settings are read from, and so cannot be machine-local itself.
Rows sceneTranslation()
{
    // One range for the default and the export sample counts, so both attributes accept 1 to 60
    // and start at 1. A change here alters both.
    const Range samples{.min = 1, .max = 60, .initial = 1};
    // The initial value of a row and its fallback() are separate numbers: framesToPreCache starts
    // at 0 on the node and has 300 as its fallback. Changing one leaves the other as it is. The
    // scale factor is the length of one scene unit in metres, 0.01 for a scene in centimetres, and
    // its minimum of 0.001 keeps it above zero. The export sample count has no into(), because
    // SettingsValues has no field for it.
    return {
        intSetting(A::m_FramesToPreCache, {"framesToPreCache", "frprch", "Frames to pre-cache"},
                   {.min = 0, .max = kIntMax, .softMax = 1000, .initial = 0})
            .into(&V::framesToPreCache).fallback(300).then(Effect::FrameSpan),
        boolSetting(A::m_RenderSelectedOnly, {"RenderSelectedOnly", "ocrso", "Render selected only"})
            .into(&V::renderSelectedOnly).then(Effect::Retranslate),
        intSetting(A::m_DefaultSamplesPerFrame, {"MBsamples", "mbsm", "Default samples per frame"}, samples)
            .keyable().into(&V::defaultSamplesPerFrame).then(Effect::Sampling),
        intSetting(A::m_ExportSamplesPerFrame, {"ExportSamples", "expsm", "Export samples per frame"}, samples),
        boolSetting(A::m_SceneSpecificSettings, {"SceneSpecificSettings", "sspecs", "Scene-specific settings"})
            .into(&V::sceneSpecificSettings).then(Effect::Source),
        doubleSetting(A::m_ScaleFactor, {"ScaleFactor", "sf", "Scale factor"}, {.min = 0.001, .max = 1000, .initial = 1})
            .into(&V::scaleFactor).then(Effect::SceneScale),
        boolSetting(A::m_CamAnimOnly, {"CameraAnimOnly", "ocano", "Camera animation"})
            .into(&V::cameraAnimOnly).then(Effect::Retranslate),
        boolSetting(A::m_DebugModeAttr, {"Verbose", "v", "Verbose mode"}).into(&V::verbose),
        boolSetting(A::m_MayaApiDebugModeAttr, {"VerboseMayaApi", "vma", "Verbose Maya API mode"})
            .hidden().into(&V::verboseMayaApi),
    };
}

// Subsampling and clay mode are the two rows without local(), so they belong to the scene and the
// rest to the machine. The string in local() names a Maya option variable, which outlives the
// session in the user's preferences. Under a new name, the value that a user has stored would no
// longer be found.
Rows generalOptions()
{
    // The number beside an enum label is what gets stored, not its position in the list: "4x4" is
    // stored as 4 although it is the third entry. The three out-of-core rows name the same Effect,
    // so a new limit or headroom is acted on just as the switch is. The pick focus mode is a plain
    // int from 0 to 2, whose meanings stand beside its field in SettingsValues.
    return {
        boolSetting(A::m_UnpackVpakImportResourcesAttr, {"UnpackVpakRes", "uors", "Unpack VPAK resources"}, true)
            .local("vantorUnpackVpakImportResourcesAttr").into(&V::unpackVpakResources),
        intSetting(A::m_ImageSaveInterval, {"ImSaveInt", "isin", "Image save interval"},
                   {.min = 50, .max = 256000, .initial = 500})
            .local("vantorImageSaveInterval").into(&V::imageSaveInterval),
        intSetting(A::m_RenderStateSaveThreshold, {"RndStSaveThr", "rsst", "State save threshold (min.)"},
                   {.min = 1, .max = 1440, .softMax = 10, .initial = 1})
            .local("vantorStateSaveThreshold"),
        intSetting(A::m_RegionFeatherWidth, {"RegFeather", "rgfthr", "Region feather border"},
                   {.min = 1, .max = 1024, .initial = 1})
            .local("vantorRegionFeatherWidth").into(&V::regionFeatherWidth).then(Effect::RegionFeather),
        intSetting(A::m_PickFocusModeAttr, {"pickFocusMode", "pfm", "Pick focus mode"}, {.min = 0, .max = 2})
            .local("vantorPickFocusModeAttr").into(&V::pickFocusMode),

        enumSetting(A::m_SubSamplingMode, {"SubsamplingMode", "ssm", "Subsampling mode"},
                    {{"None", 1}, {"2x2", 2}, {"4x4", 4}}, 1)
            .affectsTarget(),
        boolSetting(A::m_RtxAcceleration, {"RtxAcceleration", "rtxacc", "RTX acceleration"})
            .local("vantorRtxAcceleration").then(Effect::Rtx),
        enumSetting(A::m_ClayMode, {"ClayMode", "cm", "Clay mode"}, {{"None", 0}, {"Gray", 1}, {"Color", 2}}, 0)
            .then(Effect::ClayMode),

        fileNameSetting(A::m_VantorLocalDbPath, {"vntLocDbPath", "ldbp", "LocalDB path"})
            .local("vantorLocalDbPath").into(&V::localDbPath).then(Effect::LocalDatabase),
        boolSetting(A::m_ImportDbAsVpakMat, {"dbImpVpak", "dbivpak", "Import as VPAK material"})
            .local("vantorImportDbAsVpakMat"),

        boolSetting(A::m_OOCenable, {"OOfCoreEn", "ocen", "Out of core"})
            .local("vantorOOCenable").into(&V::oocEnable).then(Effect::OutOfCore),
        intSetting(A::m_OOClimit, {"OOfCoreLimit", "oclm", "OOC limit"},
                   {.min = 1, .max = kIntMax, .softMin = 64, .softMax = 32768, .initial = 4096})
            .local("vantorOOClimit").into(&V::oocLimitBytes).then(Effect::OutOfCore),
        intSetting(A::m_OOCheadroom, {"OOfCoreGpuHr", "ochr", "OOC GPU headroom"},
                   {.min = 1, .max = kIntMax, .softMax = 2048, .initial = 512})
            .local("vantorOOCheadroom").into(&V::oocHeadroomBytes).then(Effect::OutOfCore),
    };
}

// Each row here affects the target. The shutter time and its alignment also name
// Effect::FrameSpan, as framesToPreCache does, because they decide which frames have to be held
// around the current one. The subframe start and end merely choose a part of the open shutter and
// have no field in SettingsValues.
Rows motionBlur()
{
    // The soft maximum bounds the slider and the hard one what can be typed, so 250 is accepted
    // although the slider ends at 100. That is a shutter of 2.5 frames: at frame 10 it is open
    // from 10 to 12.5 with "After", from 7.5 to 10 with "Before" and from 8.75 to 11.25 with
    // "Symmetric". Both the time and the alignment have a fallback that differs from the initial
    // value: 20 against 0, and "Before" against "After".
    return {
        intSetting(A::m_MotionBlurShutterPercent, {"vntShutterPercent", "oShp", "Shutter time"},
                   {.min = 0, .max = 100000, .softMax = 100, .initial = 0})
            .affectsTarget().into(&V::shutterPercent).fallback(20).then(Effect::FrameSpan),
        intSetting(A::m_MotionBlurSubframeStart, {"vntSubframeStart", "oSfSt", "Subframe start"},
                   {.min = 0, .max = 100, .initial = 0})
            .affectsTarget(),
        intSetting(A::m_MotionBlurSubframeEnd, {"vntSubframeEnd", "oSfE", "Subframe end"},
                   {.min = 0, .max = 100, .initial = 100})
            .affectsTarget(),
        enumSetting(A::m_MotionBlurMBdirection, {"vntMBdir", "oMbD", "Shutter alignment"},
                    {{"After", V::ShutterAfter}, {"Before", V::ShutterBefore}, {"Symmetric", V::ShutterSymmetric}},
                    V::ShutterAfter)
            .affectsTarget().into(&V::shutterAlignment).fallback(V::ShutterBefore).then(Effect::FrameSpan),
    };
}

// Scene files store the numbers, so a new mode needs a new number, and the existing ones must keep
// theirs. Initial values are just as binding: Maya leaves an attribute that is still at its
// default out of the file, so a changed default would also change old scenes.
Rows outputImages()
{
    // The EXR compression counts from 1, where 1 is "None". The 0 that SettingsValues starts with
    // is thus none of the listed modes and lasts until the settings are first filled in. The EXR
    // resolution starts at 1, 16-bit, while its fallback is 0, 32-bit.
    return {
        enumSetting(A::m_HdrTonemapMode, {"Tonemapped", "tm", "Tonemap mode"},
                    {{"Linear", 0}, {"Tonemap", 1}, {"ACES", 2}}, 0)
            .into(&V::hdrTonemapMode),
        enumSetting(A::m_ImgPixelResolution, {"ExrResolution", "exrres", "EXR resolution"},
                    {{"32-bit", 0}, {"16-bit", 1}, {"8-bit", 2}}, 1)
            .into(&V::imgPixelResolution).fallback(0),
        enumSetting(A::m_ExrCompression, {"ExrCompression", "exrcomp", "EXR compression"},
                    {{"None", 1}, {"RLE", 2}, {"ZIPS", 3}, {"ZIP", 4}, {"PIZ", 5}, {"PXR24", 6}, {"B44", 7},
                     {"B44A", 8}, {"DWAA", 9}, {"DWAB", 10}}, 1)
            .into(&V::exrCompression),
        boolSetting(A::m_SvCompHd, {"SvCompHd", "schd", "Composite EXR"}, true).into(&V::saveCompositeExr),
        boolSetting(A::m_DontSaveBeautyPass, {"DontSaveBeautyPass", "dsvbtps", "Don't save beauty pass"})
            .into(&V::dontSaveBeautyPass),
    };
}

// None of these rows has an into(), so their values cannot be found in SettingsValues. A
// perDevice() row stands for a choice made for each GPU, whereas the GPU priority is a single
// value for the machine. "Use all available GPUs" has neither perDevice() nor local() and
// therefore goes with the scene.
Rows networkAndDevices()
{
    return {
        boolSetting(A::m_OccupyAllSlavesForBatch, {"NetAllSlaves", "asl", "Occupy all slaves for batch"})
            .local("vantorOccupyAllSlavesForBatch"),
        boolSetting(A::m_StealDaemons, {"NetStealDaemons", "stdm", "Steal daemons"}).local("vantorStealDaemons"),

        boolSetting(A::m_GPU, {"GPU", "gpu", "GPUs"}).perDevice("vantorGPU"),
        boolSetting(A::m_GPUUsePriority, {"GPUusepr", "gpuupr", "GPUs use priority"}).perDevice("vantorGPUUsePriority"),
        boolSetting(A::m_GPUForTonemapping, {"GPUtonemap", "gputm", "GPUs for tonemap"}, true)
            .perDevice("vantorGPUForTonemapping"),
        boolSetting(A::m_GPUForDenoising, {"GPUdenoise", "gpudn", "GPUs for denoise"}, true)
            .perDevice("vantorGPUForDenoising"),
        boolSetting(A::m_GPUPeer, {"peerGPU", "prgpu", "Peer GPU"}).perDevice("vantorPeerGPU"),
        enumSetting(A::m_GPUPriority, {"GPUpriority", "gpupr", "GPU priority"},
                    {{"Low", 0}, {"Medium", 1}, {"High", 2}}, 2)
            .local("vantorGPUPriority").then(Effect::Devices),
        boolSetting(A::m_AllGPUs, {"AllGPUs", "agpus", "Use all available GPUs"}).then(Effect::Devices),
    };
}

Rows targetInputs()
{
    // Gives each input the same two traits, so that a new one cannot lack them: it is transient,
    // and a change to it affects the target. The kind limits what may be connected.
    const auto input = [](MObject& attribute, AttributeNames names, const PinDataKind& kind) -> Setting {
        return linkSetting(attribute, std::move(names), kind).transient().affectsTarget();
    };
    // Environment and visible environment share one data kind, so the same sort of node can feed
    // either. The inputs have no initial value and no SettingsValues field, since their content
    // comes from the connected node.
    return {
        input(A::m_Kernel, {"Kernel", "krn", "Kernel"}, DataKernel::kind),
        input(A::m_Passes, {"Passes", "passes", "Passes"}, DataPasses::kind),
        input(A::m_Imager, {"Imager", "imager", "Imager"}, DataImager::kind),
        input(A::m_PostProcessor, {"PostProcessor", "postproc", "Postprocessor"}, DataPostProcessor::kind),
        input(A::m_Environment, {"Environment", "env", "Environment"}, DataEnvironment::kind),
        input(A::m_VisibleEnvironment, {"VisEnvironment", "visenv", "Visible environment"}, DataEnvironment::kind),
        input(A::m_Layer, {"RenderLayer", "rlayer", "Render layer"}, DataLayer::kind),
    };
}

Rows materialConversion()
{
    // Passes the long name a second time as the label, so these rows show their attribute name in
    // place of a worded label.
    const auto rule = [](MObject& attribute, const char* name, const char* shortName, bool initial) {
        return boolSetting(attribute, {name, shortName, name}, initial);
    };
    // The option variable is the attribute's name with "vantor" in front. Only the transparency
    // rule starts switched on.
    return {
        rule(A::m_MConvTransparencyDefinesSpecularMat, "MConvTransparencyDefinesSpecularMat", "cvtts", true)
            .local("vantorMConvTransparencyDefinesSpecularMat").into(&V::mconvTransparencyDefinesSpecularMat),
        rule(A::m_MConvRefractionsDefinesSpecularMat, "MConvRefractionsDefinesSpecularMat", "cvrts", false)
            .local("vantorMConvRefractionsDefinesSpecularMat").into(&V::mconvRefractionsDefinesSpecularMat),
        rule(A::m_MConvDiffusePreventsSpecularMat, "MConvDiffusePreventsSpecularMat", "cvdns", false)
            .local("vantorMConvDiffusePreventsSpecularMat").into(&V::mconvDiffusePreventsSpecularMat),
    };
}

// All rows are machine-local and have a SettingsValues field, but none names an Effect. The
// preview textures and the swatches have sample counts of their own: both start at 32, but a
// change to one leaves the other alone.
Rows materialPreviews()
{
    // The plane size is in metres, and its minimum of 0.001 keeps the plane from shrinking to
    // nothing. Both sample counts may be 0, whereas the texture resolution needs at least one
    // pixel.
    return {
        floatSetting(A::m_DefaultPreviewTexShininess, {"vntVpShininess", "oVpSh", "Shininess (VP2.0 only)"},
                     {.min = 0, .max = 8, .initial = 1})
            .local("vantorDefaultPreviewTexShininess").into(&V::previewTexShininess),
        intSetting(A::m_DefaultPreviewTexResolution, {"vntVpTexRes", "oVpTr", "Textures resolution (px)"},
                   {.min = 1, .max = 1024, .initial = 1})
            .local("vantorDefaultPreviewTexResolution").into(&V::previewTexResolution),
        floatSetting(A::m_DefaultPreviewTexSize, {"vntVpPreviewSize", "oVpPwSz", "Preview plane size (m)"},
                     {.min = 0.001, .max = 20, .initial = 10})
            .local("vantorDefaultPreviewTexSize").into(&V::previewTexSize),
        intSetting(A::m_DefaultPreviewTexSpp, {"vntVpTexSpp", "oVpTs", "Textures quality (spp)"},
                   {.min = 0, .max = 128, .initial = 32})
            .local("vantorDefaultPreviewTexSpp").into(&V::previewTexSpp),
        intSetting(A::m_SwatchesSPP, {"SwSpp", "sspp", "Swatches quality (spp)"}, {.min = 0, .max = 256, .initial = 32})
            .local("vantorSwatchesSPP").into(&V::swatchesSpp),
    };
}

// Machine-local like the material previews, and likewise without an Effect. The maximum candela
// value is the one switch that starts on. Opacity runs from 0 to 1, so the initial 0.5 is half
// transparent.
Rows iesDisplay()
{
    return {
        boolSetting(A::m_IesDefaultShowDistribution, {"IesShowDistribution", "IesSD", "Show IES distribution"})
            .local("vantorIesDefaultShowDistribution").into(&V::iesShowDistribution),
        boolSetting(A::m_IesDefaultShowMaxCandela, {"IesShowMaxCandela", "IesSMC", "Show max. candela value"}, true)
            .local("vantorIesDefaultShowMaxCandela").into(&V::iesShowMaxCandela),
        boolSetting(A::m_IesDefaultDrawShaded, {"IesDrawShaded", "IesDs", "Draw shaded"})
            .local("vantorIesDefaultDrawShaded").into(&V::iesDrawShaded),
        floatSetting(A::m_IesDefaultOpacity, {"IesOpacity", "IesOp", "Opacity"}, {.min = 0, .max = 1, .initial = 0.5})
            .local("vantorIesDefaultOpacity").into(&V::iesOpacity),
        intSetting(A::m_IesDefaultFontSize, {"IesFontSize", "IesFs", "Font size"}, {.min = 6, .max = 32, .initial = 10})
            .local("vantorIesDefaultFontSize").into(&V::iesFontSize),
    };
}

Rows viewportRender()
{
    // The pointer to member lets one helper serve every statistics item, each with its own bool in
    // SettingsValues. The items start as true on the node, while the struct starts them as false,
    // so they count as off until the settings are first filled in.
    const auto item = [](MObject& attribute, AttributeNames names, const char* optionVar, bool V::*field) -> Setting {
        return boolSetting(attribute, std::move(names), true).local(optionVar).into(field).then(Effect::Viewports);
    };
    // Each row here ends in Effect::Viewports, the items through the helper. A row added without
    // the helper has to name it itself, or a change would not be passed on to the viewports.
    return {
        intSetting(A::m_MayaViewportRenderSize, {"VpRenderSize", "vprsz", "VP render size (%)"},
                   {.min = 1, .max = 100, .initial = 100})
            .local("vantorMayaViewportRenderSize").into(&V::viewportRenderSize).then(Effect::Viewports),
        boolSetting(A::m_MayaViewportOrnatrixFulHair, {"VpOrnFullHair", "vporfh", "VP Ornatrix full hair"})
            .local("vantorMayaViewportOrnatrixFullHair").into(&V::viewportOrnatrixFullHair).then(Effect::Viewports),

        item(A::m_RendInfoShowInMayaViewport, {"RiShowInVp", "risinvp", "Show in viewport"},
             "vantorRendInfoShowInMayaViewport", &V::rendInfoShowInMayaViewport),
        item(A::m_RendInfoShowSamples, {"RiShowSamples", "rissmp", "Show samples"},
             "vantorRendInfoShowSamples", &V::rendInfoShowSamples),
        item(A::m_RendInfoShowTime, {"RiShowTime", "ristm", "Show time"},
             "vantorRendInfoShowTime", &V::rendInfoShowTime),
        item(A::m_RendInfoShowSpeed, {"RiShowSpeed", "risspd", "Show speed"},
             "vantorRendInfoShowSpeed", &V::rendInfoShowSpeed),
        item(A::m_RendInfoShowNetwork, {"RiShowNetwork", "risnet", "Show network"},
             "vantorRendInfoShowNetwork", &V::rendInfoShowNetwork),
        item(A::m_RendInfoShowMemory, {"RiShowMemory", "rismem", "Show memory"},
             "vantorRendInfoShowMemory", &V::rendInfoShowMemory),
        item(A::m_RendInfoShowTriangles, {"RiShowTriangles", "ristri", "Show triangles"},
             "vantorRendInfoShowTriangles", &V::rendInfoShowTriangles),
        item(A::m_RendInfoShowEmitTriangles, {"RiShowEmTriangles", "risetr", "Show emit. triangles"},
             "vantorRendInfoShowEmitTriangles", &V::rendInfoShowEmitTriangles),
        item(A::m_RendInfoShowEmitInstances, {"RiShowEmInstances", "risein", "Show emit. instances"},
             "vantorRendInfoShowEmitInstances", &V::rendInfoShowEmitInstances),
        item(A::m_RendInfoShowDispTriangles, {"RiShowDspTriangles", "risdtr", "Show disp. triangles"},
             "vantorRendInfoShowDispTriangles", &V::rendInfoShowDispTriangles),
        item(A::m_RendInfoShowHair, {"RiShowHair", "rishir", "Show hair"},
             "vantorRendInfoShowHair", &V::rendInfoShowHair),
        item(A::m_RendInfoShowMeshes, {"RiShowMeshes", "rismsh", "Show meshes"},
             "vantorRendInfoShowMeshes", &V::rendInfoShowMeshes),
        item(A::m_RendInfoShowVoxels, {"RiShowVoxels", "risvox", "Show voxels"},
             "vantorRendInfoShowVoxels", &V::rendInfoShowVoxels),
        item(A::m_RendInfoShowTextures, {"RiShowTextures", "ristex", "Show textures"},
             "vantorRendInfoShowTextures", &V::rendInfoShowTextures),
    };
}

// 0 stands for no override, so it is both the minimum and the initial value. With 200 set, a
// kernel that asks for 5000 samples gets 200, and one that asks for 100 gets 200 as well, because
// the value replaces the kernel's maximum and does not cap it. The row is hidden but can still be
// keyed.
Rows sampleOverride()
{
    return {
        intSetting(A::m_MaxSamplesOverride, {"MaxSamplesOverride", "msmpor", "Max samples override"},
                   {.min = 0, .max = 1000000, .softMax = 100000, .initial = 0})
            .keyable().hidden().into(&V::maxSamplesOverride).then(Effect::KernelSamples),
    };
}

// clang-format on

} // namespace

// The table is built on the first call and stays unchanged until the program ends, so the span and
// pointers to its rows remain valid for callers to keep. C++ guarantees that a static local is
// initialised once, even if several threads arrive together.
std::span<const Setting> settingsTable()
{
    static const Rows table = [] {
        Rows rows;
        // A new group takes part only once it is listed here, and it must have the same signature
        // as the others, since the list holds plain function pointers. The order of the list is
        // the order of the rows. Each call returns a temporary vector, so its rows can be moved
        // out.
        for (const auto group :
             {versionStamps, sceneTranslation, generalOptions, motionBlur, outputImages, networkAndDevices,
              targetInputs, materialConversion, materialPreviews, iesDisplay, viewportRender, sampleOverride})
            std::ranges::move(group(), std::back_inserter(rows));
        return rows;
    }();
    return table;
}

// Returns null for an attribute that has no row, so callers must check. The result points into the
// static table and must not be deleted.
const Setting* findSetting(const MObject& attribute)
{
    const auto table = settingsTable();
    // A row holds a pointer to the attribute's MObject, not a copy. The comparison therefore sees
    // the attribute as it is now, even if the table was built before the attribute was created.
    const auto found = std::ranges::find_if(table, [&](const Setting& row) { return *row.attribute == attribute; });
    return found == table.end() ? nullptr : &*found;
}
