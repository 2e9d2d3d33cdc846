// What scene files, preferences and scripts rely on: the settings' names, defaults, limits and option variables.
#include "support/PluginFixture.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MObjectArray.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>

#include <sstream>

namespace {

struct Expected {
    const char* name;
    const char* description; // as describe() words it
    const char* optionVar = nullptr;
    const char* optionValue = nullptr;
};

const Expected kSettings[] = {
    {"vntVersion", "vntvr =-1 -2.14748e+09..2.14748e+09 hidden"},
    {"pluginVersion", "plgvr =-1 -2.14748e+09..2.14748e+09 hidden"},
    {"framesToPreCache", "frprch =0 0..2.14748e+09 softMax=1000"},
    {"RenderSelectedOnly", "ocrso =0"},
    {"MBsamples", "mbsm =1 1..60 keyable"},
    {"ExportSamples", "expsm =1 1..60"},
    {"SceneSpecificSettings", "sspecs =0"},
    {"ScaleFactor", "sf =1 0.001..1000"},
    {"CameraAnimOnly", "ocano =0"},
    {"Verbose", "v =0"},
    {"VerboseMayaApi", "vma =0 hidden"},
    {"UnpackVpakRes", "uors =1", "vantorUnpackVpakImportResourcesAttr", "1"},
    {"ImSaveInt", "isin =500 50..256000", "vantorImageSaveInterval", "500"},
    {"RndStSaveThr", "rsst =1 1..1440 softMax=10", "vantorStateSaveThreshold", "1"},
    {"RegFeather", "rgfthr =1 1..1024", "vantorRegionFeatherWidth", "1"},
    {"pickFocusMode", "pfm =0 0..2", "vantorPickFocusModeAttr", "0"},
    {"SubsamplingMode", "ssm =1 target"},
    {"RtxAcceleration", "rtxacc =0", "vantorRtxAcceleration", "0"},
    {"ClayMode", "cm =0"},
    {"vntLocDbPath", "ldbp", "vantorLocalDbPath", ""},
    {"dbImpVpak", "dbivpak =0", "vantorImportDbAsVpakMat", "0"},
    {"OOfCoreEn", "ocen =0", "vantorOOCenable", "0"},
    {"OOfCoreLimit", "oclm =4096 1..2.14748e+09 softMin=64 softMax=32768", "vantorOOClimit", "4096"},
    {"OOfCoreGpuHr", "ochr =512 1..2.14748e+09 softMax=2048", "vantorOOCheadroom", "512"},
    {"vntShutterPercent", "oShp =0 0..100000 softMax=100 target"},
    {"vntSubframeStart", "oSfSt =0 0..100 target"},
    {"vntSubframeEnd", "oSfE =100 0..100 target"},
    {"vntMBdir", "oMbD =0 target"},
    {"Tonemapped", "tm =0"},
    {"ExrResolution", "exrres =1"},
    {"ExrCompression", "exrcomp =1"},
    {"SvCompHd", "schd =1"},
    {"DontSaveBeautyPass", "dsvbtps =0"},
    {"NetAllSlaves", "asl =0", "vantorOccupyAllSlavesForBatch", "0"},
    {"NetStealDaemons", "stdm =0", "vantorStealDaemons", "0"},
    {"GPU", "gpu =0 array", "vantorGPU63", "0"},
    {"GPUusepr", "gpuupr =0 array", "vantorGPUUsePriority63", "0"},
    {"GPUtonemap", "gputm =1 array", "vantorGPUForTonemapping63", "0"},
    {"GPUdenoise", "gpudn =1 array", "vantorGPUForDenoising63", "0"},
    {"peerGPU", "prgpu =0 array", "vantorPeerGPU63", "0"},
    {"GPUpriority", "gpupr =2", "vantorGPUPriority", "2"},
    {"AllGPUs", "agpus =0"},
    {"Kernel", "krn transient target"},
    {"Passes", "passes transient target"},
    {"Imager", "imager transient target"},
    {"PostProcessor", "postproc transient target"},
    {"Environment", "env transient target"},
    {"VisEnvironment", "visenv transient target"},
    {"RenderLayer", "rlayer transient target"},
    {"MConvTransparencyDefinesSpecularMat", "cvtts =1", "vantorMConvTransparencyDefinesSpecularMat", "1"},
    {"MConvRefractionsDefinesSpecularMat", "cvrts =0", "vantorMConvRefractionsDefinesSpecularMat", "0"},
    {"MConvDiffusePreventsSpecularMat", "cvdns =0", "vantorMConvDiffusePreventsSpecularMat", "0"},
    {"vntVpShininess", "oVpSh =1 0..8", "vantorDefaultPreviewTexShininess", "1"},
    {"vntVpTexRes", "oVpTr =1 1..1024", "vantorDefaultPreviewTexResolution", "1"},
    {"vntVpPreviewSize", "oVpPwSz =10 0.001..20", "vantorDefaultPreviewTexSize", "10"},
    {"vntVpTexSpp", "oVpTs =32 0..128", "vantorDefaultPreviewTexSpp", "32"},
    {"SwSpp", "sspp =32 0..256", "vantorSwatchesSPP", "32"},
    {"IesShowDistribution", "IesSD =0", "vantorIesDefaultShowDistribution", "0"},
    {"IesShowMaxCandela", "IesSMC =1", "vantorIesDefaultShowMaxCandela", "1"},
    {"IesDrawShaded", "IesDs =0", "vantorIesDefaultDrawShaded", "0"},
    {"IesOpacity", "IesOp =0.5 0..1", "vantorIesDefaultOpacity", "0.5"},
    {"IesFontSize", "IesFs =10 6..32", "vantorIesDefaultFontSize", "10"},
    {"VpRenderSize", "vprsz =100 1..100", "vantorMayaViewportRenderSize", "100"},
    {"VpOrnFullHair", "vporfh =0", "vantorMayaViewportOrnatrixFullHair", "0"},
    {"RiShowInVp", "risinvp =1", "vantorRendInfoShowInMayaViewport", "1"},
    {"RiShowSamples", "rissmp =1", "vantorRendInfoShowSamples", "1"},
    {"RiShowTime", "ristm =1", "vantorRendInfoShowTime", "1"},
    {"RiShowSpeed", "risspd =1", "vantorRendInfoShowSpeed", "1"},
    {"RiShowNetwork", "risnet =1", "vantorRendInfoShowNetwork", "1"},
    {"RiShowMemory", "rismem =1", "vantorRendInfoShowMemory", "1"},
    {"RiShowTriangles", "ristri =1", "vantorRendInfoShowTriangles", "1"},
    {"RiShowEmTriangles", "risetr =1", "vantorRendInfoShowEmitTriangles", "1"},
    {"RiShowEmInstances", "risein =1", "vantorRendInfoShowEmitInstances", "1"},
    {"RiShowDspTriangles", "risdtr =1", "vantorRendInfoShowDispTriangles", "1"},
    {"RiShowHair", "rishir =1", "vantorRendInfoShowHair", "1"},
    {"RiShowMeshes", "rismsh =1", "vantorRendInfoShowMeshes", "1"},
    {"RiShowVoxels", "risvox =1", "vantorRendInfoShowVoxels", "1"},
    {"RiShowTextures", "ristex =1", "vantorRendInfoShowTextures", "1"},
    {"MaxSamplesOverride", "msmpor =0 0..1e+06 softMax=100000 keyable hidden"},
};

class SettingsAttributes : public PluginFixture {
protected:
    static MObject node()
    {
        MSelectionList list;
        MObject settings;
        list.add("vantorSettings");
        list.getDependNode(0, settings);
        return settings;
    }

    static Strings namesFrom(const std::string& first)
    {
        const MFnDependencyNode settings(node());
        Strings names;
        for (unsigned i = 0; i < settings.attributeCount(); ++i) {
            const std::string name = MFnAttribute(settings.attribute(i)).name().asChar();
            if (name == first || !names.empty())
                names.push_back(name);
        }
        return names;
    }

    static std::string describe(const std::string& name)
    {
        const MFnDependencyNode settings(node());
        const MObject object = settings.attribute(name.c_str());
        const MFnAttribute attribute(object);
        std::ostringstream text;
        text << attribute.shortName().asChar();
        if (!object.hasFn(MFn::kTypedAttribute))
            text << " =" << melNumber("attributeQuery -node vantorSettings -listDefault " + name);

        if (object.hasFn(MFn::kNumericAttribute)) {
            const MFnNumericAttribute number(object);
            double min = 0, max = 0;
            if (number.unitType() != MFnNumericData::kBoolean && number.getMin(min) && number.getMax(max))
                text << ' ' << min << ".." << max;
            if (number.hasSoftMin() && number.getSoftMin(min))
                text << " softMin=" << min;
            if (number.hasSoftMax() && number.getSoftMax(max))
                text << " softMax=" << max;
        }

        MObjectArray affected;
        settings.getAffectedAttributes(object, affected);
        text << (attribute.isKeyable() ? " keyable" : "") << (attribute.isHidden() ? " hidden" : "")
             << (attribute.isArray() ? " array" : "") << (attribute.isStorable() ? "" : " transient")
             << (affected.length() > 0 ? " target" : "");
        return text.str();
    }
};

TEST_F(SettingsAttributes, AreDeclaredInOrderWithTheirOptionVariables)
{
    Strings names;
    for (const Expected& setting : kSettings) {
        SCOPED_TRACE(setting.name);
        names.push_back(setting.name);
        EXPECT_EQ(describe(setting.name), setting.description);
        if (setting.optionVar) {
            EXPECT_TRUE(melInt(std::string("optionVar -ex ") + setting.optionVar));
            EXPECT_EQ(melString(std::string("optionVar -q ") + setting.optionVar), setting.optionValue);
        }
    }
    EXPECT_EQ(namesFrom("vntVersion"), names);
}

TEST_F(SettingsAttributes, OfOlderVersionsStandBetweenTheOutputAndTheStamps)
{
    const Strings names = namesFrom("outTarget");
    ASSERT_EQ(names.size(), 1 + 178 + std::size(kSettings));
    EXPECT_EQ(names[1], "KernelType");
    EXPECT_EQ(names[178], "vntShutterTime");

    EXPECT_EQ(describe("MaxSamples"), "msmp =5000 1..1e+06 softMax=100000 keyable hidden");
    EXPECT_EQ(describe("AOdist"), "aodst =3 0..3.40282e+38 softMin=0.01 softMax=1024 keyable hidden");
    EXPECT_EQ(describe("ASPixGroup"), "aspg =2 hidden");
    EXPECT_EQ(describe("InfoChanType"), "inchtp =7");
    EXPECT_EQ(describe("PassBump"), "pbmp =1");
}

TEST_F(SettingsAttributes, ALoadKeepsTheUsersOptionVariablesAndMakesMissingOnes)
{
    mel("optionVar -iv vantorImageSaveInterval 77 -iv vantorGPU0 1 -rm vantorGPU5 -rm vantorSwatchesSPP");
    restartWithPlugin();
    EXPECT_EQ(melInt("optionVar -q vantorImageSaveInterval"), 77);
    EXPECT_EQ(melInt("optionVar -q vantorGPU0"), 1);
    EXPECT_EQ(melInt("optionVar -q vantorSwatchesSPP"), 32);
    EXPECT_FALSE(melInt("optionVar -ex vantorGPU5"));
}

} // namespace
