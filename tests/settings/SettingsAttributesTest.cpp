// What scene files, preferences and scripts rely on: the settings' names, defaults, limits and option variables.
#include "support/PluginFixture.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MObjectArray.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>

#include <sstream>

namespace {

// Compares the attributes of the vantorSettings node with a table of expected texts. describe()
// turns what Maya reports about an attribute into one line, and each row of kSettings holds that
// line along with the option variable, if it has one, and its value after a first load.
// namesFrom() lists the attributes in the order of their declaration, so the order of the rows is
// part of the test. A change of a name, default, limit or flag therefore shows as a difference
// between two readable strings.
struct Expected {
    const char* name;
    const char* description; // as describe() words it
    const char* optionVar = nullptr;
    const char* optionValue = nullptr;
};

// A description reads: short name, nice name in quotes, enum fields in brackets, default, hard
// limits, soft limits and then flags. Numbers are printed with six significant digits, so the
// largest int appears as 2.14748e+09 and a million as 1e+06. A row without an option variable
// leaves that check out. For an array the variable carries an index, here 63, and its value may
// differ from the attribute's default: GPUtonemap has 1 and its variable 0. A new setting needs
// its row at the same place as in the node's declaration.
const Expected kSettings[] = {
    {"vntVersion", "vntvr \"Vantor version\" =-1 -2.14748e+09..2.14748e+09 hidden"},
    {"pluginVersion", "plgvr \"Plugin version\" =-1 -2.14748e+09..2.14748e+09 hidden"},
    {"framesToPreCache", "frprch \"Frames to pre-cache\" =0 0..2.14748e+09 softMax=1000"},
    {"RenderSelectedOnly", "ocrso \"Render selected only\" =0"},
    {"MBsamples", "mbsm \"Default samples per frame\" =1 1..60 keyable"},
    {"ExportSamples", "expsm \"Export samples per frame\" =1 1..60"},
    {"SceneSpecificSettings", "sspecs \"Scene-specific settings\" =0"},
    {"ScaleFactor", "sf \"Scale factor\" =1 0.001..1000"},
    {"CameraAnimOnly", "ocano \"Camera animation\" =0"},
    {"Verbose", "v \"Verbose mode\" =0"},
    {"VerboseMayaApi", "vma \"Verbose Maya API mode\" =0 hidden"},
    {"UnpackVpakRes", "uors \"Unpack VPAK resources\" =1", "vantorUnpackVpakImportResourcesAttr", "1"},
    {"ImSaveInt", "isin \"Image save interval\" =500 50..256000", "vantorImageSaveInterval", "500"},
    {"RndStSaveThr", "rsst \"State save threshold (min.)\" =1 1..1440 softMax=10", "vantorStateSaveThreshold", "1"},
    {"RegFeather", "rgfthr \"Region feather border\" =1 1..1024", "vantorRegionFeatherWidth", "1"},
    {"pickFocusMode", "pfm \"Pick focus mode\" =0 0..2", "vantorPickFocusModeAttr", "0"},
    {"SubsamplingMode", "ssm \"Subsampling mode\" [None 1, 2x2 2, 4x4 4] =1 target"},
    {"RtxAcceleration", "rtxacc \"RTX acceleration\" =0", "vantorRtxAcceleration", "0"},
    {"ClayMode", "cm \"Clay mode\" [None 0, Gray 1, Color 2] =0"},
    {"vntLocDbPath", "ldbp \"LocalDB path\"", "vantorLocalDbPath", ""},
    {"dbImpVpak", "dbivpak \"Import as VPAK material\" =0", "vantorImportDbAsVpakMat", "0"},
    {"OOfCoreEn", "ocen \"Out of core\" =0", "vantorOOCenable", "0"},
    {"OOfCoreLimit", "oclm \"OOC limit\" =4096 1..2.14748e+09 softMin=64 softMax=32768", "vantorOOClimit", "4096"},
    {"OOfCoreGpuHr", "ochr \"OOC GPU headroom\" =512 1..2.14748e+09 softMax=2048", "vantorOOCheadroom", "512"},
    {"vntShutterPercent", "oShp \"Shutter time\" =0 0..100000 softMax=100 target"},
    {"vntSubframeStart", "oSfSt \"Subframe start\" =0 0..100 target"},
    {"vntSubframeEnd", "oSfE \"Subframe end\" =100 0..100 target"},
    {"vntMBdir", "oMbD \"Shutter alignment\" [After 0, Before 1, Symmetric 2] =0 target"},
    {"Tonemapped", "tm \"Tonemap mode\" [Linear 0, Tonemap 1, ACES 2] =0"},
    {"ExrResolution", "exrres \"EXR resolution\" [32-bit 0, 16-bit 1, 8-bit 2] =1"},
    {"ExrCompression",
     "exrcomp \"EXR compression\" [None 1, RLE 2, ZIPS 3, ZIP 4, PIZ 5, PXR24 6, B44 7, B44A 8, DWAA 9, DWAB 10] =1"},
    {"SvCompHd", "schd \"Composite EXR\" =1"},
    {"DontSaveBeautyPass", "dsvbtps \"Don't save beauty pass\" =0"},
    {"NetAllSlaves", "asl \"Occupy all slaves for batch\" =0", "vantorOccupyAllSlavesForBatch", "0"},
    {"NetStealDaemons", "stdm \"Steal daemons\" =0", "vantorStealDaemons", "0"},
    {"GPU", "gpu \"GPUs\" =0 array", "vantorGPU63", "0"},
    {"GPUusepr", "gpuupr \"GPUs use priority\" =0 array", "vantorGPUUsePriority63", "0"},
    {"GPUtonemap", "gputm \"GPUs for tonemap\" =1 array", "vantorGPUForTonemapping63", "0"},
    {"GPUdenoise", "gpudn \"GPUs for denoise\" =1 array", "vantorGPUForDenoising63", "0"},
    {"peerGPU", "prgpu \"Peer GPU\" =0 array", "vantorPeerGPU63", "0"},
    {"GPUpriority", "gpupr \"GPU priority\" [Low 0, Medium 1, High 2] =2", "vantorGPUPriority", "2"},
    {"AllGPUs", "agpus \"Use all available GPUs\" =0"},
    {"Kernel", "krn \"Kernel\" transient target"},
    {"Passes", "passes \"Passes\" transient target"},
    {"Imager", "imager \"Imager\" transient target"},
    {"PostProcessor", "postproc \"Postprocessor\" transient target"},
    {"Environment", "env \"Environment\" transient target"},
    {"VisEnvironment", "visenv \"Visible environment\" transient target"},
    {"RenderLayer", "rlayer \"Render layer\" transient target"},
    {"MConvTransparencyDefinesSpecularMat", "cvtts \"MConvTransparencyDefinesSpecularMat\" =1",
     "vantorMConvTransparencyDefinesSpecularMat", "1"},
    {"MConvRefractionsDefinesSpecularMat", "cvrts \"MConvRefractionsDefinesSpecularMat\" =0",
     "vantorMConvRefractionsDefinesSpecularMat", "0"},
    {"MConvDiffusePreventsSpecularMat", "cvdns \"MConvDiffusePreventsSpecularMat\" =0",
     "vantorMConvDiffusePreventsSpecularMat", "0"},
    {"vntVpShininess", "oVpSh \"Shininess (VP2.0 only)\" =1 0..8", "vantorDefaultPreviewTexShininess", "1"},
    {"vntVpTexRes", "oVpTr \"Textures resolution (px)\" =1 1..1024", "vantorDefaultPreviewTexResolution", "1"},
    {"vntVpPreviewSize", "oVpPwSz \"Preview plane size (m)\" =10 0.001..20", "vantorDefaultPreviewTexSize", "10"},
    {"vntVpTexSpp", "oVpTs \"Textures quality (spp)\" =32 0..128", "vantorDefaultPreviewTexSpp", "32"},
    {"SwSpp", "sspp \"Swatches quality (spp)\" =32 0..256", "vantorSwatchesSPP", "32"},
    {"IesShowDistribution", "IesSD \"Show IES distribution\" =0", "vantorIesDefaultShowDistribution", "0"},
    {"IesShowMaxCandela", "IesSMC \"Show max. candela value\" =1", "vantorIesDefaultShowMaxCandela", "1"},
    {"IesDrawShaded", "IesDs \"Draw shaded\" =0", "vantorIesDefaultDrawShaded", "0"},
    {"IesOpacity", "IesOp \"Opacity\" =0.5 0..1", "vantorIesDefaultOpacity", "0.5"},
    {"IesFontSize", "IesFs \"Font size\" =10 6..32", "vantorIesDefaultFontSize", "10"},
    {"VpRenderSize", "vprsz \"VP render size (%)\" =100 1..100", "vantorMayaViewportRenderSize", "100"},
    {"VpOrnFullHair", "vporfh \"VP Ornatrix full hair\" =0", "vantorMayaViewportOrnatrixFullHair", "0"},
    {"RiShowInVp", "risinvp \"Show in viewport\" =1", "vantorRendInfoShowInMayaViewport", "1"},
    {"RiShowSamples", "rissmp \"Show samples\" =1", "vantorRendInfoShowSamples", "1"},
    {"RiShowTime", "ristm \"Show time\" =1", "vantorRendInfoShowTime", "1"},
    {"RiShowSpeed", "risspd \"Show speed\" =1", "vantorRendInfoShowSpeed", "1"},
    {"RiShowNetwork", "risnet \"Show network\" =1", "vantorRendInfoShowNetwork", "1"},
    {"RiShowMemory", "rismem \"Show memory\" =1", "vantorRendInfoShowMemory", "1"},
    {"RiShowTriangles", "ristri \"Show triangles\" =1", "vantorRendInfoShowTriangles", "1"},
    {"RiShowEmTriangles", "risetr \"Show emit. triangles\" =1", "vantorRendInfoShowEmitTriangles", "1"},
    {"RiShowEmInstances", "risein \"Show emit. instances\" =1", "vantorRendInfoShowEmitInstances", "1"},
    {"RiShowDspTriangles", "risdtr \"Show disp. triangles\" =1", "vantorRendInfoShowDispTriangles", "1"},
    {"RiShowHair", "rishir \"Show hair\" =1", "vantorRendInfoShowHair", "1"},
    {"RiShowMeshes", "rismsh \"Show meshes\" =1", "vantorRendInfoShowMeshes", "1"},
    {"RiShowVoxels", "risvox \"Show voxels\" =1", "vantorRendInfoShowVoxels", "1"},
    {"RiShowTextures", "ristex \"Show textures\" =1", "vantorRendInfoShowTextures", "1"},
    {"MaxSamplesOverride", "msmpor \"Max samples override\" =0 0..1e+06 softMax=100000 keyable hidden"},
};

class SettingsAttributes : public PluginFixture {
protected:
    // Finds the node by name through a selection list, as the API has no direct lookup from a name
    // to an MObject.
    static MObject node()
    {
        MSelectionList list;
        MObject settings;
        list.add("vantorSettings");
        list.getDependNode(0, settings);
        return settings;
    }

    // Returns the attribute called first and all that follow it, or an empty list if there is none
    // of that name.
    static Strings namesFrom(const std::string& first)
    {
        const MFnDependencyNode settings(node());
        Strings names;
        for (unsigned i = 0; i < settings.attributeCount(); ++i) {
            const std::string name = MFnAttribute(settings.attribute(i)).name().asChar();
            // Once the first name is stored the list is no longer empty, and that alone lets the
            // later ones in.
            if (name == first || !names.empty())
                names.push_back(name);
        }
        return names;
    }

    /// Maya lists fields as "a:b=5:c", naming a value only where it does not follow the one before.
    static std::string enumFields(const std::string& listed)
    {
        std::istringstream fields(listed);
        std::string text;
        // One below zero, so that a first field without a number becomes 0.
        int value = -1;
        for (std::string field; std::getline(fields, field, ':');) {
            const std::size_t equals = field.rfind('=');
            // For "None=1:2x2:4x4=4" the values are 1, then 1 + 1 = 2, then 4, and the text is
            // "None 1, 2x2 2, 4x4 4".
            value = equals == std::string::npos ? value + 1 : std::stoi(field.substr(equals + 1));
            text += (text.empty() ? "" : ", ") + field.substr(0, equals) + ' ' + std::to_string(value);
        }
        return text;
    }

    /// `named` adds the nice name and any enum fields after the short name.
    static std::string describe(const std::string& name, bool named = false)
    {
        const MFnDependencyNode settings(node());
        const MObject object = settings.attribute(name.c_str());
        const MFnAttribute attribute(object);
        std::ostringstream text;
        const std::string query = "attributeQuery -node vantorSettings ";
        text << attribute.shortName().asChar();
        if (named)
            text << " \"" << melString(query + "-niceName " + name) << '"';
        if (named && object.hasFn(MFn::kEnumAttribute))
            text << " [" << enumFields(melString(query + "-listEnum " + name)) << ']';
        // Typed attributes, such as the path string and the node inputs, have no numeric default
        // to ask for.
        if (!object.hasFn(MFn::kTypedAttribute))
            text << " =" << melNumber("attributeQuery -node vantorSettings -listDefault " + name);

        // Enums are not numeric attributes in Maya, so they get no limits even though their fields
        // are numbers.
        if (object.hasFn(MFn::kNumericAttribute)) {
            const MFnNumericAttribute number(object);
            double min = 0, max = 0;
            // A switch would only report limits that say nothing, so booleans are left out. The
            // others show a range only if both ends can be read.
            if (number.unitType() != MFnNumericData::kBoolean && number.getMin(min) && number.getMax(max))
                text << ' ' << min << ".." << max;
            // Unlike the hard limits, each soft limit stands alone: OOfCoreGpuHr has just the
            // upper one, OOfCoreLimit has both.
            if (number.hasSoftMin() && number.getSoftMin(min))
                text << " softMin=" << min;
            if (number.hasSoftMax() && number.getSoftMax(max))
                text << " softMax=" << max;
        }

        // An attribute that affects at least one other is marked as a target. For the settings in
        // the table this is the mark of those that make the render target dirty, so losing it
        // would stop an edit from reaching a running render.
        MObjectArray affected;
        settings.getAffectedAttributes(object, affected);
        // The word transient marks an attribute that is not stored in the scene file, as with the
        // inputs that take a connected node.
        text << (attribute.isKeyable() ? " keyable" : "") << (attribute.isHidden() ? " hidden" : "")
             << (attribute.isArray() ? " array" : "") << (attribute.isStorable() ? "" : " transient")
             << (affected.length() > 0 ? " target" : "");
        return text.str();
    }
};

// Goes through the table row by row, then compares the order of all the names at once.
TEST_F(SettingsAttributes, AreDeclaredInOrderWithTheirOptionVariables)
{
    Strings names;
    for (const Expected& setting : kSettings) {
        // Adds the setting's name to each failure inside the loop, which would otherwise only show
        // two texts.
        SCOPED_TRACE(setting.name);
        names.push_back(setting.name);
        EXPECT_EQ(describe(setting.name, true), setting.description);
        if (setting.optionVar) {
            // Existence is asked for separately, since a query of a missing variable gives 0 and
            // would pass for the many rows that expect "0".
            EXPECT_TRUE(melInt(std::string("optionVar -ex ") + setting.optionVar));
            EXPECT_EQ(melString(std::string("optionVar -q ") + setting.optionVar), setting.optionValue);
        }
    }
    // The list runs to the node's last attribute, so an attribute that has no row in the table
    // fails here as well.
    EXPECT_EQ(namesFrom("vntVersion"), names);
}

// The attributes of older versions stay declared so that their names can still be set, and they
// keep one closed block: the output at index 0, the 178 old ones at 1 to 178 and the rows of the
// table from 179 on.
TEST_F(SettingsAttributes, OfOlderVersionsStandBetweenTheOutputAndTheStamps)
{
    const Strings names = namesFrom("outTarget");
    // An assertion rather than an expectation, because the indices below would reach past the end
    // of a shorter list.
    ASSERT_EQ(names.size(), 1 + 178 + std::size(kSettings));
    EXPECT_EQ(names[1], "KernelType");
    EXPECT_EQ(names[178], "vntShutterTime");

    // A few samples stand for the block: an int and a float with soft limits, plain defaults, and
    // hidden as well as visible ones. They are asked for without nice names. The 3.40282e+38 is
    // the largest float, which means that there is no practical upper limit.
    EXPECT_EQ(describe("MaxSamples"), "msmp =5000 1..1e+06 softMax=100000 keyable hidden");
    EXPECT_EQ(describe("AOdist"), "aodst =3 0..3.40282e+38 softMin=0.01 softMax=1024 keyable hidden");
    EXPECT_EQ(describe("ASPixGroup"), "aspg =2 hidden");
    EXPECT_EQ(describe("InfoChanType"), "inchtp =7");
    EXPECT_EQ(describe("PassBump"), "pbmp =1");
}

// The option variables outlive the plug-in, so a load finds those of the session before.
TEST_F(SettingsAttributes, ALoadKeepsTheUsersOptionVariablesAndMakesMissingOnes)
{
    // Sets up both cases for a plain setting and for an array: a value that differs from the
    // default, and a variable that is gone.
    mel("optionVar -iv vantorImageSaveInterval 77 -iv vantorGPU0 1 -rm vantorGPU5 -rm vantorSwatchesSPP");
    restartWithPlugin();
    EXPECT_EQ(melInt("optionVar -q vantorImageSaveInterval"), 77);
    EXPECT_EQ(melInt("optionVar -q vantorGPU0"), 1);
    // The missing variable of a plain setting is made again with its default, the same 32 as in
    // the table.
    EXPECT_EQ(melInt("optionVar -q vantorSwatchesSPP"), 32);
    // A single missing entry of an array is not filled in, unlike the plain setting above, so its
    // absence has to be expected by whoever reads it.
    EXPECT_FALSE(melInt("optionVar -ex vantorGPU5"));
}

} // namespace
