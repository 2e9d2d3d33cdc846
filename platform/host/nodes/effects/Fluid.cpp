// The fluid container. Nothing is simulated: the grids are held in attributes, and the shading is a density gradient.

#include "graph/Api.h"
#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"

#include <maya/MFnFluid.h>

namespace host {

// The content of the outGrid data. MFnFluid hands out pointers into these vectors, and an empty
// vector stands for a grid that is absent.
struct Fluid {
    MVector resolution, dimensions;
    MFnFluid::FalloffMethod falloffMethod;
    std::vector<float> density, temperature, falloff;
    std::array<std::vector<float>, 3> velocity;
};

namespace {

// The values must match the labels of densityGradient, which start at 4, and each run of three
// must stay in x, y, z order, because gradientAt subtracts the first of a run to get the axis.
enum Gradient { Constant = 4, AlongX, AlongY, AlongZ, AgainstX, AgainstY, AgainstZ, Center };

/// Empty unless the attribute has at least `least` values.
std::vector<float> gridOf(const Block& block, const char* attribute, double least = 0)
{
    const Value value = block.get(attribute);
    const auto* numbers = value.content<std::vector<double>>();
    // A list that is too short is dropped whole, so a reader that walks all the cells does not run
    // past its end. With the default `least` a list of any length passes.
    return numbers && numbers->size() >= least ? std::vector<float>(numbers->begin(), numbers->end())
                                               : std::vector<float>();
}

Fluid readFluid(const Block& block)
{
    const MVector resolution = block.getVector("resolution");
    // At the default resolution of 10 by 10 by 10 this is 1000, so a density list of 999 values
    // counts as absent. The velocity grids are read without this limit.
    const double cells = resolution.x * resolution.y * resolution.z;
    return {resolution,
            block.getVector("dimensions"),
            static_cast<MFnFluid::FalloffMethod>(block.get("falloffMethod").toBool()),
            gridOf(block, "densityGrid", cells),
            gridOf(block, "temperatureGrid", cells),
            gridOf(block, "falloffGrid", cells),
            {gridOf(block, "velocityGridX"), gridOf(block, "velocityGridY"), gridOf(block, "velocityGridZ")}};
}

/// From 0 to 1, at a point of the container, which reaches from -1 to 1. It falls along the axis that it is named for.
double gradientAt(int gradient, const MVector& point)
{
    // For the y axis, AlongY is 6 and 6 - 5 gives axis 1. At y = 0.5 the result is (1 - 0.5) / 2 =
    // 0.25, and AgainstY gives 0.75.
    if (gradient >= AlongX && gradient <= AlongZ)
        return (1 - point[gradient - AlongX]) / 2;
    if (gradient >= AgainstX && gradient <= AgainstZ)
        return (1 + point[gradient - AgainstX]) / 2;
    // The center gradient goes below 0 beyond a distance of 1, as in the corners, and computeFluid
    // clamps it. Constant and unknown values give full density.
    return gradient == Center ? 1 - point.length() : 1;
}

bool computeFluid(const Plug& plug, const Block& block)
{
    // The root's name is used so that a request for one channel of a color is answered by
    // computing the whole color.
    const std::string& name = plug.attribute->root().name;
    if (name == "outGrid") {
        block.set(plug, makeData(MFn::kFluidData, readFluid(block)));
        return true;
    }
    if (name != "outColor" && name != "outTransparency")
        return false;

    const MVector middle = (block.getVector("pointObj") + block.getVector("farPointObj")) * 0.5;
    const double density = gradientAt(block.get("densityGradient").toInt(), middle);
    // A gradient of 0.5 with the default scale of 0.5 gives an opacity of 0.25, so outColor is
    // 0.25 and outTransparency 0.75 in each channel.
    const double opacity = std::clamp(density * block.get("densityScale").toDouble(), 0.0, 1.0);
    block.setVector(block.node.plug(name), MVector(1, 1, 1) * (name == "outColor" ? opacity : 1 - opacity));
    return true;
}

attr::Builder samplePoint(attr::Name name, attr::Name shortName)
{
    return attr::vector(name, shortName, {}, Unit::None, MFnNumericData::kFloat).notStorable().hidden();
}

float* dataOf(std::vector<float>& grid)
{
    // data() of an empty vector need not be null, and the null is what marks an absent grid.
    return grid.empty() ? nullptr : grid.data();
}

} // namespace

void registerFluidType(NodeTypes& types)
{
    using namespace attr;
    const auto grid = [](Name name, Name shortName) { return typed(name, shortName, MFnData::kDoubleArray); };
    NodeType& type = types.add("fluidShape", "surfaceShape", MFn::kFluid);
    type.defaultParentName = "fluid#";
    addAll(type, {
                     tuple("resolution", "res",
                           {integer("resolutionW", "rw", 10).min(0), integer("resolutionH", "rh", 10).min(0),
                            integer("resolutionD", "rd", 10).min(0)}),
                     tuple("dimensions", "dim",
                           {real("dimensionsW", "dw", 3), real("dimensionsH", "dh", 3), real("dimensionsD", "dd", 3)}),
                     enumeration("falloffMethod", "fmt", "Off(zero):Static Grid"),
                     grid("densityGrid", "dgd"),
                     grid("temperatureGrid", "tgd"),
                     grid("falloffGrid", "fgd"),
                     grid("velocityGridX", "vgx"),
                     grid("velocityGridY", "vgy"),
                     grid("velocityGridZ", "vgz"),
                     generic("outGrid", "ogd").output(),
                 });
    // Stands before the second addAll, while the type's own attributes are still just those of the
    // grids. The shading attributes are tied to their outputs by affects() below.
    dependOnAll(type, {"outGrid"});
    addAll(type, {
                     boolean("autoResize", "aure"),
                     vector("dynamicOffset", "dof", {}, Unit::None, MFnNumericData::kFloat),
                     enumeration("dropoffShape", "dos",
                                 "Off:Sphere:Cube:Cone:Double Cone:X Gradient:Y Gradient:Z Gradient:-X Gradient:"
                                 "-Y Gradient:-Z Gradient:Use Falloff Grid=12",
                                 2),
                     single("edgeDropoff", "edr", 0.05).min(0).max(1).keyable(),
                     enumeration("densityGradient", "dgr",
                                 "Constant=4:X Gradient:Y Gradient:Z Gradient:-X Gradient:-Y Gradient:-Z Gradient:"
                                 "Center Gradient",
                                 Constant),
                     single("densityScale", "dsc", 0.5).keyable(),
                     samplePoint("pointObj", "po"),
                     samplePoint("farPointObj", "fo"),
                     samplePoint("filterSize", "fs"),
                     color("outColor", "ocl").output(),
                     color("outTransparency", "ot").output(),
                 });
    type.affects({"densityGradient", "densityScale", "pointObj", "farPointObj"}, {"outColor", "outTransparency"});
    type.compute = computeFluid;
}

} // namespace host

using namespace host;

MStatus MFnFluid::setObject(const MObject& object)
{
    // An object of another kind also clears the old one, so later calls fail instead of answering
    // from the previous fluid.
    const bool fits = object.hasFn(MFn::kFluidData);
    m_object = fits ? object : MObject();
    return fits ? MS::kSuccess : MS::kInvalidParameter;
}

Fluid* MFnFluid::fluid(const char* call, MStatus* status) const
{
    // The accessors below come through here, so a missing object, data of another type and an
    // injected failure all end in null and a failed status.
    auto* data = dynamic_cast<DataOf<Fluid>*>(m_object.hostObject().get());
    return succeedIf(data && !injectedFailure(call), status) ? &data->content : nullptr;
}

MStatus MFnFluid::getResolution(unsigned& x, unsigned& y, unsigned& z) const
{
    MStatus status;
    if (const Fluid* data = fluid("MFnFluid::getResolution", &status)) {
        // Converting a negative double to unsigned is undefined, so it is raised to 0 first.
        const auto cells = [&](unsigned axis) { return static_cast<unsigned>(std::max(data->resolution[axis], 0.0)); };
        std::tie(x, y, z) = std::tuple(cells(0), cells(1), cells(2));
    }
    return status;
}

MStatus MFnFluid::getDimensions(double& x, double& y, double& z) const
{
    MStatus status;
    if (const Fluid* data = fluid("MFnFluid::getDimensions", &status))
        std::tie(x, y, z) = std::tie(data->dimensions.x, data->dimensions.y, data->dimensions.z);
    return status;
}

MStatus MFnFluid::getFalloffMode(FalloffMethod& method) const
{
    MStatus status;
    if (const Fluid* data = fluid("MFnFluid::getFalloffMode", &status))
        method = data->falloffMethod;
    return status;
}

// The pointer leads into the vector held by the data object, so it must not be freed or outlive
// that data. Null with a good status means that the grid is absent; null with a failed one means
// that the call itself failed.
float* MFnFluid::density(MStatus* status)
{
    Fluid* data = fluid("MFnFluid::density", status);
    return data ? dataOf(data->density) : nullptr;
}

float* MFnFluid::temperature(MStatus* status)
{
    Fluid* data = fluid("MFnFluid::temperature", status);
    return data ? dataOf(data->temperature) : nullptr;
}

float* MFnFluid::falloff(MStatus* status)
{
    Fluid* data = fluid("MFnFluid::falloff", status);
    return data ? dataOf(data->falloff) : nullptr;
}

MStatus MFnFluid::velocityGridSizes(int& x, int& y, int& z) const
{
    MStatus status;
    if (const Fluid* data = fluid("MFnFluid::velocityGridSizes", &status)) {
        const auto size = [&](int axis) { return static_cast<int>(data->velocity[axis].size()); };
        std::tie(x, y, z) = std::tuple(size(0), size(1), size(2));
    }
    return status;
}

MStatus MFnFluid::getVelocity(float*& x, float*& y, float*& z)
{
    MStatus status;
    // Each axis can be null on its own, so the sizes from velocityGridSizes decide how far a
    // caller may read.
    if (Fluid* data = fluid("MFnFluid::getVelocity", &status))
        std::tie(x, y, z) = std::tuple(dataOf(data->velocity[0]), dataOf(data->velocity[1]), dataOf(data->velocity[2]));
    return status;
}
