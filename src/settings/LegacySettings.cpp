// Maya stores only values that differ from the default, so these defaults are what an old scene means by every setting
// that it leaves out. They must never change.
#include "settings/LegacySettings.h"

#include "core/PinData.h"
#include "settings/NodeVantorSettings.h"
#include "settings/Setting.h"

using namespace LegacySettings;

namespace {

using Rows = std::vector<Setting>;

// Shared by the kernel's m_SamplingMode and the passes' m_PassInfoChanSamplingMode. A scene holds
// the number and not the label, so a text may be reworded, but a number must keep its meaning for
// both settings.
EnumFields samplingModes()
{
    // Both settings default to 0, the first entry, so a scene that stores nothing gets distributed
    // rays.
    return {{"Distributed rays", 0},
            {"Non-distributed with pixel filtering", 1},
            {"Non-distributed without pixel filtering", 2}};
}

// clang-format off

Rows kernelSettings()
{
    // Each row ties one of the header's attribute handles to a long name, a short name and a
    // label, then gives its range or choices and its default. Saved scenes find a value by the
    // attribute's name, so labels may change but names may not. List numbers are stored values,
    // not positions: GImode has 0, 3 and 4, and a scene without it means 3, ambient occlusion. A
    // softMax bounds just the slider: MaxSamples slides to 100000 but accepts 1000000. Rows
    // through m_AOdist are hidden. Numbers and switches are keyable, choices and the texture link
    // are not.
    return {
        enumSetting(m_KernelType, {"KernelType", "krntp", "KernelType"},
                    {{"Direct Light", 0}, {"Path Trace", 1}, {"PMC", 2}, {"Info Channel", 3}}, 0).hidden(),
        intSetting(m_MaxSamples, {"MaxSamples", "msmp", "MaxSamples"},
                   {.min = 1, .max = 1000000, .softMax = 100000, .initial = 5000}).keyable().hidden(),
        floatSetting(m_FilterSize, {"FilterSize", "fltsz", "FilterSize"},
                     {.min = 1, .max = 8, .initial = 1.2}).keyable().hidden(),
        floatSetting(m_RayEpsilon, {"RayEpsilon", "ryeps", "RayEpsilon"},
                     {.min = 0.000001, .max = 1000, .initial = 0.0001}).keyable().hidden(),
        boolSetting(m_AlphaChannel, {"AlphaChannel", "alpch", "AlphaChannel"}).keyable().hidden(),
        boolSetting(m_AlphaShadow, {"AlphaShadow", "alpsh", "AlphaShadow"}, true).keyable().hidden(),
        boolSetting(m_KeepEnvironment, {"KeepEnv", "kpenv", "KeepEnv"}).keyable().hidden(),
        boolSetting(m_AdaptiveSampling, {"AdaptiveSampling", "as", "AdaptiveSampling"}).keyable().hidden(),
        floatSetting(m_AdaptiveSamplingThreshold, {"ASThreshold", "astr", "ASThreshold"},
                     {.min = 0, .max = 1, .softMax = 0.1, .initial = 0.03}).keyable().hidden(),
        intSetting(m_AdaptiveSamplingMinSamples, {"ASMinSamples", "asms", "ASMinSamples"},
                   {.min = 2, .max = 1000000, .softMax = 1024, .initial = 256}).keyable().hidden(),
        enumSetting(m_AdaptiveSamplingPixelGroup, {"ASPixGroup", "aspg", "ASPixGroup"},
                    {{"None", 1}, {"2 x 2", 2}, {"4 x 4", 4}}, 2).hidden(),
        floatSetting(m_AdaptiveSamplingExposure, {"ASExposure", "asex", "ASExposure"},
                     {.min = 0, .max = 4096, .initial = 0}).keyable().hidden(),
        intSetting(m_SpecularDepth, {"SpecDepth", "spcdpth", "SpecDepth"},
                   {.min = 1, .max = 1024, .initial = 5}).keyable().hidden(),
        intSetting(m_GlossyDepth, {"GlossyDepth", "glsdpth", "GlossyDepth"},
                   {.min = 1, .max = 1024, .initial = 2}).keyable().hidden(),
        floatSetting(m_AOdist, {"AOdist", "aodst", "AOdist"},
                     {.min = 0, .max = kFloatMax, .softMin = 0.01, .softMax = 1024, .initial = 3}).keyable().hidden(),
        enumSetting(m_GImode, {"GImode", "gimde", "GI mode"},
                    {{"None", 0}, {"Ambient occlusion", 3}, {"Diffuse", 4}}, 3),
        intSetting(m_DiffuseDepth, {"DiffuseDepth", "dfsdpth", "Diffuse depth"},
                   {.min = 1, .max = 8, .initial = 2}).keyable(),
        intSetting(m_MaxDiffuseDepth, {"MaxDiffuseDepth", "mxddpth", "Max. diffuse depth"},
                   {.min = 1, .max = 2048, .softMax = 32, .initial = 16}).keyable(),
        intSetting(m_MaxGlossyDepth, {"MaxGlossyDepth", "mxgdpth", "Max. specular depth"},
                   {.min = 1, .max = 2048, .softMax = 32, .initial = 16}).keyable(),
        floatSetting(m_ExplorationStrength, {"ExplorationStrength", "explstr", "Exploration strength"},
                     {.min = 0, .max = 1, .initial = 0.7}).keyable(),
        floatSetting(m_DirectLightImportance, {"DirectLightImportance", "dlimpt", "Direct light importance"},
                     {.min = 0.01, .max = 1, .initial = 0.1}).keyable(),
        intSetting(m_MaxRejects, {"MaxRejects", "mxrjcts", "Max. rejects"},
                   {.min = 100, .max = 10000, .initial = 500}).keyable(),
        floatSetting(m_CausticBlur, {"CausticBlur", "causbl", "Caustic blur"},
                     {.min = 0, .max = 1, .initial = 0.01}).keyable(),
        floatSetting(m_GIclamp, {"GIclamp", "giclamp", "GI clamp"},
                     {.min = 0.001, .max = 1000000, .initial = 1000000}).keyable(),
        intSetting(m_Parallelism, {"Parallelism", "prlsm", "Parallelism"},
                   {.min = 1, .max = 4, .initial = 4}).keyable(),
        floatSetting(m_PathTermPower, {"PTrmPwr", "ptpwr", "Path term. power"},
                     {.min = 0, .max = 1, .initial = 0.3}).keyable(),
        floatSetting(m_CoherentRatio, {"CohRatio", "chrr", "Coherent ratio"},
                     {.min = 0, .max = 1, .initial = 0}).keyable(),
        boolSetting(m_StaticNoise, {"StatNoise", "stns", "Static noise"}).keyable(),
        intSetting(m_ParallelSamples, {"ParallSamples", "psmp", "Parallel samples"},
                   {.min = 1, .max = 16, .initial = 8}).keyable(),
        intSetting(m_MaxTileSamples, {"MaxTSamples", "mxtsmp", "Max. tile samples"},
                   {.min = 1, .max = 32, .initial = 16}).keyable(),
        boolSetting(m_MinimizeNetTraffic, {"MinNetTr", "mnntr", "Minimize net traffic"}, true).keyable(),
        boolSetting(m_DeepImageEn, {"DImgEn", "dien", "Deep image"}).keyable(),
        intSetting(m_MaxDepthSamples, {"MaxDSamples", "mxdsmp", "Max. depth samples"},
                   {.min = 1, .max = 32, .initial = 8}).keyable(),
        floatSetting(m_DepthTolerance, {"DepthTol", "dtol", "Depth tolerance"},
                     {.min = 0.001, .max = 1, .initial = 0.05}).keyable(),
        intSetting(m_WorkChunkSize, {"WChSize", "wchs", "Work chunk size"},
                   {.min = 1, .max = 32, .initial = 8}).keyable(),
        enumSetting(m_InfoChannelType, {"InfoChanType", "inchtp", "Info channel type"},
                    {{"Geometric Normals", 0}, {"Interpolated vertex normals", 8}, {"Shading Normals", 1},
                     {"Position", 2}, {"Z-Depth", 3}, {"Material ID", 4}, {"Object layer ID", 9},
                     {"Texture Coordinates", 5}, {"Wireframe", 7}, {"Ambient Occlusion (AO)", 10},
                     {"Motion vector", 11}, {"Render layer ID", 12}, {"Render layer mask", 13},
                     {"Environment", 14}}, 7),
        boolSetting(m_AoAlphaShadows, {"AoAShadows", "aoash", "AO alpha shadows"}).keyable(),
        floatSetting(m_Opacity, {"Opacity", "opc", "Opacity threshold"}, {.min = 0, .max = 1, .initial = 1}).keyable(),
        intSetting(m_UVset, {"UvSet", "uvs", "UV set"}, {.min = 1, .max = 3, .initial = 1}).keyable(),
        linkSetting(m_Texture, {"Texture", "tx", "AO ambient texture"}, DataTexture::kind),
        floatSetting(m_ZDepthMax, {"ZDepthMax", "zdm", "Z-Depth max."},
                     {.min = 0.001, .max = 100000, .initial = 5}).keyable(),
        floatSetting(m_UVMax, {"UVMax", "uvm", "UV max."}, {.min = 0.00001, .max = 1000, .initial = 1}).keyable(),
        floatSetting(m_MaxSpeed, {"MaxSpeed", "msp", "Max. speed"},
                     {.min = 0.00001, .max = 10000, .initial = 1}).keyable(),
        enumSetting(m_SamplingMode, {"DistribTracing", "distrc", "Sampling mode"}, samplingModes(), 0),
        boolSetting(m_BumpNormMap, {"BumpNormMap", "bnmap", "Bump and normal mapping"}).keyable(),
        boolSetting(m_HighlightBackFaces, {"HLbackFaces", "hlbkfs", "Wireframe backface highlighting"}).keyable(),
    };
}

// The tables are functions rather than constants: each call builds its rows afresh, and the rows
// point at the shared attribute handles. addDeprecatedPlugs() uses them to create the attributes
// and passValues() to list them, so a row added here takes effect in both places.
Rows passSwitches()
{
    // No row names a default, so each switch rests on the one inside boolSetting(), and a change
    // there would alter what old scenes mean. Labels repeat and can't identify a row: "Diffuse
    // filter" stands for PDiffFilter and PDifFiltInfo, and the reflection, refraction and
    // transmission filters are doubled likewise. PLayShEn, labelled Shadows, and PShadow, labelled
    // Shadow pass, are two settings as well. The switch for coloured shadows must stay although
    // passValues() drops it, because an old scene may still set it. The beauty pass has no switch,
    // just a channel name and a preview entry.
    return {
        boolSetting(m_PassNoiseEnable, {"PNoiseEn", "pnen", "Noise"}),
        boolSetting(m_PassEmitEnable, {"PEmitEn", "pemen", "Emitters"}),
        boolSetting(m_PassEnvEnable, {"PEnvEn", "penen", "Environment"}),
        boolSetting(m_PassDiffDirectEnable, {"PDDirEn", "pddren", "Diffuse direct"}),
        boolSetting(m_PassDiffIndirEnable, {"PDIndirEn", "pdiden", "Diffuse indirect"}),
        boolSetting(m_PassReflDirEnable, {"PReflDirEn", "prfden", "Reflection direct"}),
        boolSetting(m_PassReflIndirEnable, {"PReflIndirEn", "prfien", "Reflection indirect"}),
        boolSetting(m_PassRefrEnable, {"PRefrEn", "prfren", "Refraction"}),
        boolSetting(m_PassTransmEnable, {"PTransEn", "ptren", "Transmission"}),
        boolSetting(m_PassSSSEnable, {"PSSSEn", "pssen", "Subsurface scattering"}),
        boolSetting(m_PassLayerPostProcEnable, {"PPprocEn", "pppen", "Post processing"}),
        boolSetting(m_PassLayerShadowsEnable, {"PLayShEn", "plsen", "Shadows"}),
        boolSetting(m_PassLayerBlackShadowsEnable, {"PLayBShEn", "plbsen", "Black shadows"}),
        boolSetting(m_PassLayerColorShadowsEnable, {"PLayCShEn", "plcsen", "Colored shadows"}),
        boolSetting(m_PassLayerReflectionsEnable, {"PLayRefEn", "plrfen", "Layer reflections"}),
        boolSetting(m_PassLightAmbientEnable, {"PLgAmEn", "plgamen", "Light pass ambient"}),
        boolSetting(m_PassLightSunlightEnable, {"PLgSunEn", "plgsen", "Light pass sunlight"}),
        boolSetting(m_PassLight1Enable, {"PLight1En", "plg1en", "Light pass 1"}),
        boolSetting(m_PassLight2Enable, {"PLight2En", "plg2en", "Light pass 2"}),
        boolSetting(m_PassLight3Enable, {"PLight3En", "plg3en", "Light pass 3"}),
        boolSetting(m_PassLight4Enable, {"PLight4En", "plg4en", "Light pass 4"}),
        boolSetting(m_PassLight5Enable, {"PLight5En", "plg5en", "Light pass 5"}),
        boolSetting(m_PassLight6Enable, {"PLight6En", "plg6en", "Light pass 6"}),
        boolSetting(m_PassLight7Enable, {"PLight7En", "plg7en", "Light pass 7"}),
        boolSetting(m_PassLight8Enable, {"PLight8En", "plg8en", "Light pass 8"}),
        boolSetting(m_PassDiffuseEnable, {"PDiffuse", "pdiff", "Diffuse"}),
        boolSetting(m_PassDiffuseFilterEnable, {"PDiffFilter", "pdifl", "Diffuse filter"}),
        boolSetting(m_PassReflectionEnable, {"PReflection", "prfl", "Reflection"}),
        boolSetting(m_PassReflectionFilterEnable, {"PReflFilter", "prfil", "Reflection filter"}),
        boolSetting(m_PassRefractionFilterEnable, {"PRefrFilter", "prrfil", "Refraction filter"}),
        boolSetting(m_PassTransmissionFilterEnable, {"PTransmFilter", "ptrflt", "Transmission filter"}),
        boolSetting(m_PassTangentNormalEnable, {"PTangNorm", "ptgnor", "Tangent normals"}),
        boolSetting(m_PassBakingGroupIdEnable, {"PBgId", "pbgid", "Baking group ID"}),
        boolSetting(m_PassObjLayerColorEnable, {"PObLayCol", "polcol", "Object layer color"}),
        boolSetting(m_PassOpacityEnable, {"POpacity", "popac", "Opacity"}),
        boolSetting(m_PassRoughnessEnable, {"PRoughness", "prgns", "Roughness"}),
        boolSetting(m_PassIorEnable, {"PIOR", "pior", "IOR"}),
        boolSetting(m_PassDiffuseFilterInfoEnable, {"PDifFiltInfo", "pdffli", "Diffuse filter"}),
        boolSetting(m_PassReflectionFilterInfoEnable, {"PReflFiltInfo", "prlfli", "Reflection filter"}),
        boolSetting(m_PassRefractionFilterInfoEnable, {"PRefrFiltInfo", "prrfli", "Refraction filter"}),
        boolSetting(m_PassTransmissionFilterInfoEnable, {"PTransFiltInfo", "ptrfli", "Transmission filter"}),
        boolSetting(m_PassShadowEnable, {"PShadow", "pshd", "Shadow pass"}),
        boolSetting(m_PassGeoNormEnable, {"PGnormEn", "pgnen", "Geometric normals"}),
        boolSetting(m_PassShadingNormEnable, {"PSnormEn", "psnen", "Shading normals"}),
        boolSetting(m_PassVertNormEnable, {"PVnormEn", "pvnen", "Vertex normals"}),
        boolSetting(m_PassPositionEnable, {"PPositionEn", "pposen", "Position"}),
        boolSetting(m_PassMatIDEnable, {"PMatIdEn", "pmiden", "Material ID"}),
        boolSetting(m_PassTangUEnable, {"PTangUEn", "ptuen", "Texture tangent"}),
        boolSetting(m_PassWireframeEnable, {"PWireFrameEn", "pwfen", "Wireframe"}),
        boolSetting(m_PassObjectIDEnable, {"PObjIdEn", "poiden", "Object ID"}),
        boolSetting(m_PassLayerIdEnable, {"PLayIdEn", "pliden", "Render layer ID"}),
        boolSetting(m_PassLayerMaskEnable, {"PLayMaskEn", "plmsen", "Render layer mask"}),
        boolSetting(m_PassUVcoordEnable, {"PUVcoordEn", "puven", "UV coordinates"}),
        boolSetting(m_PassZdepthEnable, {"PZdepthEn", "pzden", "Z-depth"}),
        boolSetting(m_PassMotionVectorEnable, {"PMotVector", "pmotv", "Motion vector"}),
        boolSetting(m_PassAOEnable, {"PAmbOccEn", "paoen", "Ambient occlusion"}),
        boolSetting(m_PassLightPassIdEnable, {"PLpIdEn", "plgiden", "Light pass ID"}),
    };
}

// These limits and modes belong to the passes and are kept apart from the kernel's similar
// settings. The groups end up on one node, where Maya needs unique names, so the kernel's
// ZDepthMax, short zdm, has its counterpart here in ZDmax, short zmax. The ranges need not agree
// either: the AO distance starts at 3 in both, but goes down to 0 in the kernel and to 0.01 here.
Rows passOptions()
{
    // In the preview pass the number counts, not the place in the list: vertex normals are 40 and
    // stand before shading normals, which are 39. The numbers have gaps, such as the one from 16
    // to 24, and a new entry must not reuse a number. Labels can read alike, as the diffuse filter
    // does at 6 and at 92, so a lookup by label would be ambiguous. A scene that leaves the
    // setting out previews 0, the beauty pass. m_PassBumpNormal is the one switch here that states
    // its own default.
    return {
        intSetting(m_PassInfoMaxSmp, {"PInfSmpMax", "smpmx", "Info max samples"},
                   {.min = 1, .max = 1024, .initial = 128}),
        enumSetting(m_PassInfoChanSamplingMode, {"PDisTrac", "pdtr", "Sampling mode"}, samplingModes(), 0),
        floatSetting(m_PassZdepthMax, {"ZDmax", "zmax", "Z-depth max"}, {.min = 0.001, .max = 100000, .initial = 5}),
        floatSetting(m_PassUVMax, {"PUVmax", "puvmx", "UV max"}, {.min = 0.00001, .max = 1000, .initial = 1}),
        floatSetting(m_PassAODist, {"PAOdist", "paod", "AO distance"}, {.min = 0.01, .max = 1024, .initial = 3}),
        floatSetting(m_PassMaxSpeed, {"PMaxSpeed", "pmxspd", "Max speed"},
                     {.min = 0.00001, .max = 10000, .initial = 1}),
        boolSetting(m_PassAoAlphaShadows, {"PAlpShadows", "paoas", "AO alpha shadows"}),
        enumSetting(m_PassCurPass, {"PCurRenderPass", "pcrp", "Preview pass"},
                    {{"Beauty", 0}, {"Emitters", 1}, {"Environment", 2}, {"Diffuse", 3}, {"Diffuse direct", 4},
                     {"Diffuse indirect", 5}, {"Diffuse filter", 6}, {"Reflection", 7}, {"Reflection direct", 8},
                     {"Reflection indirect", 9}, {"Reflection filter", 10}, {"Refraction", 11},
                     {"Refraction filter", 12}, {"Transmission", 13}, {"Transmission filter", 14},
                     {"Subsurface scattering", 15}, {"Shadow pass", 16}, {"Noise", 24}, {"Post processing", 34},
                     {"Shadows", 35}, {"Black shadows", 36}, {"Layer reflections", 37}, {"Geometric normals", 38},
                     {"Vertex normals", 40}, {"Shading normals", 39}, {"Tangent normals", 53}, {"Z-depth", 49},
                     {"Position", 41}, {"UV coordinates", 48}, {"Texture tangent", 43}, {"Motion vector", 50},
                     {"Material id", 42}, {"Object id", 45}, {"Object layer color", 55}, {"Baking group id", 54},
                     {"Light pass ID", 52}, {"Render layer ID", 46}, {"Render layer mask", 47}, {"Wireframe", 44},
                     {"Ambient occlusion", 51}, {"Light pass ambient", 56}, {"Light pass sunlight", 57},
                     {"Light pass 1", 58}, {"Light pass 2", 61}, {"Light pass 3", 64}, {"Light pass 4", 67},
                     {"Light pass 5", 70}, {"Light pass 6", 73}, {"Light pass 7", 76}, {"Light pass 8", 79},
                     {"Opacity", 89}, {"Roughness", 90}, {"IOR", 91}, {"Diffuse filter", 92}, {"Reflection filter", 93},
                     {"Refraction filter", 94}, {"Transmission filter", 95}}, 0),
        boolSetting(m_PassIncludeEnvironment, {"PInclEnv", "pinenv", "Include environment"}),
        boolSetting(m_PassRaw, {"PassRaw", "praw", "Raw"}),
        boolSetting(m_PassBumpNormal, {"PassBump", "pbmp", "Bump and normal mapping"}, true),
        floatSetting(m_PassOpacity, {"PassOpacity", "popc", "Opacity threshold"}, {.min = 0, .max = 1, .initial = 1}),
    };
}

// One text for each output channel. The rows give no default, so a name that a scene leaves out
// means whatever textSetting() starts with. None of them is hidden or keyable.
Rows channelNames()
{
    // The short names are easily mixed up, as they differ by a letter or two: pcnrf is refraction,
    // pcnref reflections and pcnrfl layer reflections. The long names have close pairs as well,
    // such as pchname_shadows for the Shadows channel and pchname_shadow for the shadow pass. Four
    // labels of filter channels occur twice, once for the filter and once for its info variant,
    // under different names. m_ColorShadowsPassName is created so that old scenes can still set
    // it, and passValues() takes it out again. The order of the rows carries over into the result
    // of passValues().
    return {
        textSetting(m_BeautyPassName, {"pchname_beauty", "pcnbt", "Beauty channel"}),
        textSetting(m_EmittersPassName, {"pchname_emit", "pcnem", "Emitters channel"}),
        textSetting(m_DiffusePassName, {"pchname_dif", "pcndf", "Diffuse channel"}),
        textSetting(m_DiffuseDirPassName, {"pchname_difdir", "pcndd", "Diffuse dir. channel"}),
        textSetting(m_DiffuseIndirPassName, {"pchname_difindir", "pcndi", "Diffuse indir. channel"}),
        textSetting(m_DiffuseFilterPassName, {"pchname_diffilter", "pcndfl", "Diffuse filter channel"}),
        textSetting(m_ReflectionPassName, {"pchname_refl", "pcnref", "Reflections channel"}),
        textSetting(m_ReflectionDirPassName, {"pchname_refdir", "pcnrd", "Reflection dir. channel"}),
        textSetting(m_ReflectionIndirPassName, {"pchname_refindir", "pcnri", "Reflection indir. channel"}),
        textSetting(m_ReflectionFilterPassName, {"pchname_reffilter", "pcnrflf", "Reflection filter channel"}),
        textSetting(m_RefractionPassName, {"pchname_refr", "pcnrf", "Refraction channel"}),
        textSetting(m_RefractionFilterPassName, {"pchname_refrfilter", "pcnrfflt", "Refraction filter channel"}),
        textSetting(m_TransmissionPassName, {"pchname_transm", "pcntr", "Transmission channel"}),
        textSetting(m_TransmissionFilterPassName, {"pchname_transmfilter", "pcntrflt", "Transmission filter channel"}),
        textSetting(m_SubsurfScatteringPassName, {"pchname_scatter", "pcnsc", "SSS channel"}),
        textSetting(m_PostProcPassName, {"pchname_postpr", "pcnpp", "Post proc. channel"}),
        textSetting(m_LightPassIdPassName, {"pchname_lightpid", "pcnlpid", "Light pass ID channel"}),
        textSetting(m_TangentNormalPassName, {"pchname_tangnorm", "pcntnor", "Tangent normal channel"}),
        textSetting(m_BakingGroupIdPassName, {"pchname_bkgroupid", "pcnbgrid", "Baking group ID channel"}),
        textSetting(m_ShadowsPassName, {"pchname_shadows", "pcnsh", "Shadows channel"}),
        textSetting(m_BlackShadowsPassName, {"pchname_bshad", "pcnbs", "Black shadows channel"}),
        textSetting(m_ColorShadowsPassName, {"pchname_cshad", "pcncs", "Colored shadows channel"}),
        textSetting(m_GeometricNormalsPassName, {"pchname_geonorm", "pcngn", "Geometric normal channel"}),
        textSetting(m_ShadingNormalsPassName, {"pchname_shnorm", "pcnsn", "Shading normal channel"}),
        textSetting(m_PositionPassName, {"pchname_pos", "pcnpos", "Position channel"}),
        textSetting(m_ZdepthPassName, {"pchname_zdepth", "pcnzd", "Z-depth channel"}),
        textSetting(m_MaterialIDPassName, {"pchname_matid", "pcnmid", "Material ID channel"}),
        textSetting(m_TextureCoordinatesPassName, {"pchname_uv", "pcnuv", "UV coord. channel"}),
        textSetting(m_TangentVectorPassName, {"pchname_tvect", "pcntv", "Texture tangent channel"}),
        textSetting(m_WireframePassName, {"pchname_wframe", "pcnwf", "Wireframe channel"}),
        textSetting(m_VertexNormalsPassName, {"pchname_vnorm", "pcnvn", "Vertex normal channel"}),
        textSetting(m_ObjectIDPassName, {"pchname_obid", "pcnoid", "Object ID channel"}),
        textSetting(m_AmbientOcclusionPassName, {"pchname_ao", "pcnao", "AO channel"}),
        textSetting(m_MotionVectorPassName, {"pchname_mvect", "pcnmv", "Motion vector channel"}),
        textSetting(m_LayerIdPassName, {"pchname_layerid", "pcnlid", "Render layer ID channel"}),
        textSetting(m_LayerMaskPassName, {"pchname_layermask", "pcnlm", "Render layer mask channel"}),
        textSetting(m_LayerReflectionsPassName, {"pchname_lrefl", "pcnrfl", "Layer reflections channel"}),
        textSetting(m_EnvironmentPassName, {"pchname_env", "pcnenv", "Environment channel"}),
        textSetting(m_LightAmbientPassName, {"pchname_lamb", "pcnlamb", "Ambient light channel"}),
        textSetting(m_ObjLayerColorPassName, {"pchname_objlayercol", "pcnolc", "Object layer color channel"}),
        textSetting(m_LightSunPassName, {"pchname_lsun", "pcnlsun", "Sunlight channel"}),
        textSetting(m_Light1PassName, {"pchname_light1", "pcnl1", "Light pass 1 channel"}),
        textSetting(m_Light2PassName, {"pchname_light2", "pcnl2", "Light pass 2 channel"}),
        textSetting(m_Light3PassName, {"pchname_light3", "pcnl3", "Light pass 3 channel"}),
        textSetting(m_Light4PassName, {"pchname_light4", "pcnl4", "Light pass 4 channel"}),
        textSetting(m_Light5PassName, {"pchname_light5", "pcnl5", "Light pass 5 channel"}),
        textSetting(m_Light6PassName, {"pchname_light6", "pcnl6", "Light pass 6 channel"}),
        textSetting(m_Light7PassName, {"pchname_light7", "pcnl7", "Light pass 7 channel"}),
        textSetting(m_Light8PassName, {"pchname_light8", "pcnl8", "Light pass 8 channel"}),
        textSetting(m_OpacityPassName, {"pchname_opacity", "pcnopa", "Opacity channel"}),
        textSetting(m_RoughnessPassName, {"pchname_roughness", "pcnrgh", "Roughness channel"}),
        textSetting(m_IorPassName, {"pchname_ior", "pcnior", "IOR channel"}),
        textSetting(m_DiffuseFilterInfoPassName, {"pchname_diffiltinfo", "pcndfli", "Diffuse filter channel"}),
        textSetting(m_ReflectionFilterInfoPassName, {"pchname_reflfltinfo", "pcnrlfli", "Reflection filter channel"}),
        textSetting(m_RefractionFilterInfoPassName, {"pchname_refrfltinfo", "pcnrrfli", "Refraction filter channel"}),
        textSetting(m_TransmissionFilterInfoPassName, {"pchname_trnfltinfo", "pcntrfli", "Transmission filter channel"}),
        textSetting(m_ShadowPassName, {"pchname_shadow", "pcnshw", "Shadow pass channel"}),
        textSetting(m_NoisePassName, {"pchname_noise", "pcnns", "Noise channel"}),
    };
}

// Neither kernelValues() nor passValues() lists this group. addDeprecatedPlugs() creates it, and
// code that wants these values must go through the header's handles.
Rows layersAndShutter()
{
    // All five rows are hidden, so a scene can load them without their being offered to the user.
    // Layers count from 1, and a scene without CurLayer means layer 1. The mode's 0 is Normal,
    // again the meaning of a scene that says nothing. The shutter time is the one double in these
    // tables, where the other fractions are floats; it runs from 0 to 1000 and starts at 0.
    return {
        boolSetting(m_LayersEnable, {"LayersEn", "layen", "Enable layers"}).hidden(),
        intSetting(m_CurLayer, {"CurLayer", "curl", "Current layer"},
                   {.min = 1, .max = kIntMax, .initial = 1}).hidden(),
        boolSetting(m_LayersInvert, {"LayersInv", "layin", "Layers invert"}).hidden(),
        enumSetting(m_LayersMode, {"LayersMode", "lmode", "Mode"},
                    {{"Normal", 0}, {"Hide inactive layers", 1}, {"Only side effects", 2},
                     {"Hide from camera", 3}}, 0).hidden(),
        doubleSetting(m_MotionBlurShutterTime, {"vntShutterTime", "oSh", "Shutter time"},
                      {.min = 0, .max = 1000, .initial = 0}).hidden(),
    };
}

// clang-format on

std::vector<MObject> attributesOf(std::initializer_list<Rows> groups)
{
    // Flattens the tables into one list, group by group and row by row, so the caller's argument
    // order decides the order of the result.
    std::vector<MObject> attributes;
    // An empty group adds nothing. A row listed in two groups would appear twice, as nothing here
    // looks for duplicates.
    for (const Rows& group : groups) {
        // The handle is copied as it is at this moment. Before addDeprecatedPlugs() has created
        // the attributes it would be null, so these lists must not be asked for, or kept, any
        // earlier.
        for (const Setting& row : group)
            attributes.push_back(*row.attribute);
    }
    return attributes;
}

} // namespace

// Gives the attributes that hold the old kernel's settings as plain values, in the order of
// kernelSettings(), so that a caller can go over them without naming each one. The list is built
// anew with each call.
std::vector<MObject> LegacySettings::kernelValues()
{
    std::vector<MObject> attributes = attributesOf({kernelSettings()});
    // The texture is a link to another node and not a plain value like the rest. std::erase
    // removes every handle equal to m_Texture, and null handles equal each other, so before the
    // attributes exist this would empty the list.
    std::erase(attributes, m_Texture);
    return attributes;
}

// Collects the old pass settings in the order switches, options, channel names, with the UV set at
// the end. Two handles are taken out and one is added, so positions in the result don't match
// positions in the tables.
std::vector<MObject> LegacySettings::passValues()
{
    // The three tables are temporaries that live until this statement ends. The handles are copied
    // out of them, so the list outlasts them.
    std::vector<MObject> attributes = attributesOf({passSwitches(), passOptions(), channelNames()});
    // The pass of coloured shadows is no more, and the kernel's UV set served the passes too.
    std::erase(attributes, m_PassLayerColorShadowsEnable);
    // The channel name must go with its switch, or the list would keep half of a pass that is
    // gone.
    std::erase(attributes, m_ColorShadowsPassName);
    // m_UVset comes from kernelSettings(), so kernelValues() has it too, and code that joins both
    // lists meets it twice. Adding it after the tables keeps it last.
    attributes.push_back(m_UVset);
    return attributes;
}

// Creates the attributes of the old settings for the settings node, so that old scenes can load
// their values. It must run before kernelValues() and passValues(), which copy the handles that it
// fills in. True means that each group reported success.
bool NodeVantorSettings::addDeprecatedPlugs()
{
    // Stands to the right of && below, so createSettings() runs for each group even after a
    // failure: if passSwitches fails, passOptions and the groups after it are still created, and
    // the result stays false.
    bool complete = true;
    // The loop goes over the table functions themselves and calls each in turn. A new table must
    // be added to this list, or its attributes are not created here.
    for (const auto group : {kernelSettings, passSwitches, passOptions, channelNames, layersAndShutter})
        complete = createSettings(group(), MObject::kNullObj) && complete;
    return complete;
}
