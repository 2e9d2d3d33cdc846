// The viewport's effect files compile. glslang is given what a driver is given: for the OpenGL core profile, the GLSL
// of each stage put together from the effect's uniforms, attributes and stage body; for DirectX and legacy OpenGL, the
// HLSL or Cg with the effect's own layer taken off, compiled at each entry point that a technique names. What the
// effect loader checks before any driver sees a stage, that every sampler has its texture, is checked here.
#include "render/EffectStages.h"
#include "support/HostFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

namespace {

using namespace EffectStages;

const std::string kEffects = TEST_SOURCE_FOLDER "/../src/resources/effects/";

class ViewportEffects : public HostFixture {
protected:
    /// All that keeps an effect from loading, in every pass of every technique; empty when nothing does.
    std::string refusal(const std::string& name, const std::string& effect)
    {
        std::string complaints;
        for (const std::string& sampler : samplersWithoutTexture(effect))
            complaints += sampler + '\n';
        if (name.ends_with(".ogsfx")) {
            for (const Pass& pass : glslPasses(effect))
                complaints += glslRefusal(pass);
        } else {
            for (const Stage& stage : hlslStages(effect))
                complaints += hlslRefusal(stage, name.ends_with(".cgfx"));
        }
        return complaints;
    }

    /// glslang's complaint about the stages of one pass, linked together; empty when it takes them.
    std::string glslRefusal(const Pass& pass)
    {
        std::string files;
        for (const Stage& stage : pass)
            files += " '" + writeFile("effect." + stage.kind, stage.source) + "'";
        return run("-l" + files);
    }

    std::string hlslRefusal(const Stage& stage, bool isCg)
    {
        const std::string file = writeFile("effect.hlsl", stage.source);
        return run("-V -D " + std::string(isCg ? "--hlsl-dx9-compatible " : "") + "-S " + stage.kind + " -e " +
                   stage.entryPoint + " -o '" + tempPath("effect.spv") + "' '" + file + "'");
    }

    static std::string effect(const std::string& name) { return readFile(kEffects + name); }

    /// The same effect with a misspelt call in its vertex stage, which any compiler must refuse.
    static std::string damaged(std::string effect)
    {
        return effect.replace(effect.find("normalize("), 10, "normalise(");
    }

private:
    /// glslang only warns of some faults that a driver refuses, an entry point that is not there among them.
    std::string run(const std::string& arguments)
    {
        if (!std::filesystem::exists(GLSLANG_VALIDATOR))
            return "glslangValidator is missing: scripts/setup installs it";
        const std::string log = tempPath("glslang.log");
        const int status = std::system((GLSLANG_VALIDATOR " " + arguments + " >'" + log + "' 2>&1").c_str());
        const std::string said = readFile(log);
        const bool isRefused = status != 0 || said.find("WARNING:") != std::string::npos;
        return isRefused ? "glslangValidator " + arguments + "\n" + said : "";
    }
};

TEST_F(ViewportEffects, CoreProfileEffectsCompileStageByStage)
{
    for (const std::string name : {"ViewportTextureOGSFX.ogsfx", "ViewportTextureMultiDrawOGSFX.ogsfx"}) {
        SCOPED_TRACE(name);
        const std::vector<Pass> passes = glslPasses(effect(name));
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_THAT(passes[0], testing::SizeIs(2));
        EXPECT_EQ(refusal(name, effect(name)), "");
        EXPECT_THAT(glslRefusal(glslPasses(damaged(effect(name))).at(0)), testing::HasSubstr("normalise"));
    }
}

TEST_F(ViewportEffects, DirectXAndLegacyEffectsCompileAtEachEntryPoint)
{
    for (const std::string name : {"ViewportTextureFx.fx", "ViewportTextureCGFX.cgfx"}) {
        SCOPED_TRACE(name);
        const bool isCg = name.ends_with(".cgfx");
        const Pass stages = hlslStages(effect(name));
        ASSERT_EQ(stages.size(), 2u);
        EXPECT_EQ(refusal(name, effect(name)), "");
        EXPECT_THAT(hlslRefusal(hlslStages(damaged(effect(name))).at(0), isCg), testing::HasSubstr("normalise"));
    }
}

// Copies of the effects, each with a fault that loads in no viewport, go through the same check as the files.
TEST_F(ViewportEffects, ACopyWithAFaultIsRefused)
{
    const struct {
        const char* name;
        const char* good;
        const char* bad;
        const char* complaint;
    } faults[] = {
        {"ViewportTextureFx.fx", "ps_4_0, shadePixel(", "ps_4_0, shadePixl(", "Entry point not found"},
        {"ViewportTextureCGFX.cgfx", "glslv shadeVertex(", "glslv shadeVertx(", "Entry point not found"},
        {"ViewportTextureOGSFX.ogsfx", "<map>", "<mapp>", "mapSampler names mapp, which is no texture"},
        {"ViewportTextureMultiDrawOGSFX.ogsfx", "<map>", "<mapp>", "mapSampler names mapp, which is no texture"},
        {"ViewportTextureCGFX.cgfx", "<map>", "<shininess>", "mapSampler names shininess, which is no texture"},
        {"ViewportTextureOGSFX.ogsfx", "Texture = <map>;", "", "mapSampler names no texture"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(std::string(fault.name) + ": " + fault.bad);
        std::string copy = effect(fault.name);
        const std::size_t at = copy.find(fault.good);
        ASSERT_NE(at, std::string::npos);
        EXPECT_THAT(refusal(fault.name, copy.replace(at, std::strlen(fault.good), fault.bad)),
                    testing::HasSubstr(fault.complaint));
    }
}

} // namespace
