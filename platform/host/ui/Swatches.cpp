// The Hypershade's side of making a swatch.
#include "commands/Lookup.h"
#include "graph/Api.h"

#include <control/Hypershade.h>
#include <maya/MHWShaderSwatchGenerator.h>
#include <maya/MPxHardwareShader.h>
#include <maya/MSwatchRenderRegister.h>

using namespace host;

namespace {

struct SwatchGenerators {
    std::map<std::string, MSwatchRenderCreatorFnPtr> creators;
};

// Takes the first entry with the prefix, so "drawdb/shader/surface:swatch/mySwatch" gives
// "mySwatch". With no such entry the result is empty, and renderSwatch looks that up like any
// other name.
std::string generatorOf(const Node& node)
{
    const std::string prefix = "swatch/";
    for (const std::string& classification : split(node.type().classification, ':')) {
        if (classification.starts_with(prefix))
            return classification.substr(prefix.size());
    }
    return {};
}

std::optional<MImage> askShader(MPxHardwareShader& shader, int resolution)
{
    MImage image;
    image.create(resolution, resolution);
    return shader.renderSwatchImage(image) ? std::optional(image) : std::nullopt;
}

} // namespace

// Registering a name again replaces its creator. A null creator is refused here, so renderSwatch
// can call whatever it finds.
MStatus MSwatchRenderRegister::registerSwatchRender(MString name, MSwatchRenderCreatorFnPtr creator)
{
    if (!creator)
        return MS::kInvalidParameter;
    service<SwatchGenerators>().creators[toStd(name)] = creator;
    return MS::kSuccess;
}

std::optional<MImage> control::renderSwatch(const std::string& name, int resolution)
{
    const Node& node = requireNode(name);
    const MObject object = toMObject(node);
    const std::string generator = generatorOf(node);
    MPxHardwareShader* shader = MPxHardwareShader::getHardwareShaderPtr(object);
    // A hardware shader draws its own swatch only if its classification names the generator that
    // initialize() returns. Otherwise the registered creators decide, even for a hardware shader.
    if (shader && generator == toStd(MHWShaderSwatchGenerator::initialize()))
        return askShader(*shader, resolution);

    const auto& creators = service<SwatchGenerators>().creators;
    if (!creators.contains(generator))
        throw Error("'" + name + "' has no swatch generator.");
    // The unique_ptr owns what the creator returns. doIteration is called once, so a swatch that
    // isn't finished by then gives no image.
    const std::unique_ptr<MSwatchRenderBase> swatch(creators.at(generator)(object, object, resolution));
    return swatch->doIteration() ? std::optional(swatch->image()) : std::nullopt;
}
