// Reads one time sample of a fluid. The samples come in order, so each is appended to m_Samples.
#include "nodes/base/Plugs.h"
#include "render/FrameName.h"
#include "translators/base/SampleReading.h"
#include "translators/hair/TranslatorFluid.h"

#include <maya/MAnimControl.h>
#include <maya/MFnFluid.h>
#include <maya/MTime.h>

#include <limits>

namespace {

// The Failure is what the callers return as their own bool result, so reporting and giving up take
// one statement.
Failure readError(const char* what, double frame, const MString& reason)
{
    return reportError(MString("Vantor: Error getting fluid ") + what + " (frame: " + frameName(frame) +
                       "): " + reason);
}

Failure fluidError(double frame, const char* reason)
{
    return reportError("Vantor: Error translating fluid (frame: " + frameName(frame) + "): " + reason);
}

/// The engine counts an array's elements in 32 bits. A double holds the product without wrapping.
bool fitsEngine(const FluidGrids& grids, int channels)
{
    const auto [x, y, z] = grids.resolution;
    // The product starts with the double, so no step of it is done in integers. A grid of 1000 x
    // 1000 x 1000 cells fits with 4 channels, at 4,000,000,000 elements, but not with 5.
    return static_cast<double>(channels) * x * y * z <= std::numeric_limits<std::uint32_t>::max();
}

bool readContainer(const MFnFluid& fluid, double frame, FluidGrids& grids, MVector& dimensions)
{
    unsigned x = 0, y = 0, z = 0;
    MStatus status;
    if (!(status = fluid.getResolution(x, y, z)))
        return readError("resolution data", frame, status.errorString());
    if (!(status = fluid.getDimensions(dimensions.x, dimensions.y, dimensions.z)))
        return readError("dimensions data", frame, status.errorString());
    // Both faceCount and gridMatrix divide by the resolution, so a zero must not get past this
    // point.
    if (x == 0 || y == 0 || z == 0)
        return fluidError(frame, "grid size is 0");
    if (dimensions.x <= 0 || dimensions.y <= 0 || dimensions.z <= 0)
        return fluidError(frame, "dimensions are 0");
    // Set only after the checks, so a container that is turned down leaves the grids untouched.
    grids.resolution = {x, y, z};
    return true;
}

bool readVelocity(MFnFluid& fluid, double frame, FluidGrids& grids)
{
    int sizes[3] = {};
    if (const MStatus status = fluid.velocityGridSizes(sizes[0], sizes[1], sizes[2]); !status)
        return readError("velocity grid size data", frame, status.errorString());
    // A fluid without velocity is no error: the pointers stay null, and the voxels get no velocity
    // channels.
    if (std::ranges::min(sizes) < 1)
        return true;
    for (int axis = 0; axis < 3; ++axis) {
        // A grid of 10 x 20 x 30 cells needs 11 x 20 x 30 = 6600 values for the x axis. Another
        // length would not match the faces that the voxels read from.
        if (static_cast<std::size_t>(sizes[axis]) != grids.faceCount(axis))
            return fluidError(frame, "wrong velocity data");
    }
    float *x = nullptr, *y = nullptr, *z = nullptr;
    // The three pointers are set together because FluidGrids looks at the first one alone to tell
    // whether there is velocity. If Maya doesn't give them, the fluid goes on without.
    if (fluid.getVelocity(x, y, z) && x && y && z)
        grids.velocity = {x, y, z};
    return true;
}

bool readGrids(MFnFluid& fluid, double frame, FluidGrids& grids)
{
    if (!readVelocity(fluid, frame, grids))
        return false;
    grids.density = fluid.density();
    grids.temperature = fluid.temperature();
    MFnFluid::FalloffMethod method = MFnFluid::kNoFalloffGrid;
    // The falloff grid is taken only in the static mode. In other cases it stays null.
    if (fluid.getFalloffMode(method) && method == MFnFluid::kStaticFalloffGrid)
        grids.falloff = fluid.falloff();

    // Without a density grid, sampleVoxels may add a channel from the shading. It is counted here
    // already, so a fluid that is too large is turned down before the slow sampling starts.
    const int channelsFromShading = grids.density ? 0 : 1;
    if (!fitsEngine(grids, grids.channelCount() + channelsFromShading))
        return fluidError(frame, "grid is too large");
    return true;
}

} // namespace

bool TranslatorFluid::processOneSample(double frame, std::size_t index)
{
    // Remembered before the first read, for the step back after the last sample. This relies on
    // the samples starting at index 0.
    if (index == 0)
        m_dTimeAtFirstSample = MAnimControl::currentTime().as(MTime::uiUnit());
    const MDGContext context = timeWarpContextAt(frame);
    const MPlug outGrid = plugNamed("outGrid");
    // The pointers in grids lead into this data, so the value has to stay in scope until
    // sampleVoxels has built its own array.
    const PlugValue value(outGrid, context);
    if (!value.status())
        return readError("data", frame, value.status().errorString());
    if (value.data().isNull())
        return readError("data", frame, "data is empty");

    MFnFluid fluid(value.data());
    FluidGrids grids;
    MVector dimensions;
    // Everything that can fail comes before the first append. A sample that is turned down
    // therefore adds to none of the lists, and they keep equal lengths.
    if (!readContainer(fluid, frame, grids, dimensions) || !readGrids(fluid, frame, grids))
        return false;

    const auto [x, y, z] = grids.resolution;
    m_Samples.m_aResolution.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    m_Samples.m_aGridMatrix.push_back(gridMatrix(grids, dimensions, context));
    sampleScales(context);
    sampleVoxels(grids, context);

    // A simulated fluid stays in the state in which it was last read, so this takes it back to where it was.
    if (index + 1 == m_uiSamplesCnt)
        outGrid.asMObject(MDGContext(MTime(m_dTimeAtFirstSample + 1e-7, MTime::uiUnit())));
    return true;
}

void TranslatorFluid::sampleScales(const MDGContext& context)
{
    const auto sample = [&](std::vector<float>& values, const MObject& attribute, float fallback) {
        // The fallback stands in for a value that can't be read, so the list gets its element in
        // either case.
        values.push_back(Plugs::valueOr(MPlug(m_Node, attribute), fallback, context));
    };
    sample(m_Samples.m_aIso, m_IsoAttr, kDefaultIso);
    sample(m_Samples.m_aAbsScale, m_AbsScaleAttr, 1);
    sample(m_Samples.m_aScatterScale, m_ScatterScaleAttr, 1);
    sample(m_Samples.m_aEmissScale, m_EmissScaleAttr, 1);
    sample(m_Samples.m_aVelocScale, m_VelocScaleAttr, 1);
}

Vantor::Matrix<float> TranslatorFluid::gridMatrix(const FluidGrids& grids, const MVector& dimensions,
                                                  const MDGContext& context) const
{
    constexpr const char* offsetPlugs[] = {"dynamicOffsetX", "dynamicOffsetY", "dynamicOffsetZ"};
    // The offsets count only while the container resizes itself. Otherwise their plugs are not
    // even read.
    const bool resizes = Plugs::valueOr(plugNamed("autoResize"), false, context);
    Vantor::Matrix<float> matrix;
    for (unsigned axis = 0; axis < 3; ++axis) {
        const float offset = resizes ? Plugs::valueOr(plugNamed(offsetPlugs[axis]), 0.0f, context) : 0;
        // On an axis 10 units long with 20 cells the scale is 0.5 and the shift is -5, so index 0
        // lands at -5 and index 20 at 5. The shift stands in the fourth column, and a dynamic
        // offset is added to it.
        matrix.m[axis][axis] = static_cast<float>(dimensions[axis] / grids.resolution[axis]);
        matrix.m[axis][3] = offset + static_cast<float>(dimensions[axis] * -0.5);
    }
    return matrix;
}

void TranslatorFluid::sampleVoxels(FluidGrids grids, const MDGContext& context)
{
    // Declared outside the branch because grids.density may point into it until interleaveVoxels
    // has read the values. The grids are a copy, so the caller's density pointer stays as it was.
    std::vector<float> shadedDensities;
    if (grids.density) {
        // A fluid that has its own density needs no shading, so its cached transparencies and the
        // callback kept with them are dropped.
        m_mCachedDensities.erase(m_Node);
    } else {
        shadedDensities = sampleShadingNetwork(grids, Plugs::valueOr(MPlug(m_Node, m_DensityCoefAttr), 500.0f, context),
                                               Plugs::valueOr(MPlug(m_Node, m_DensityGammaAttr), 8.0f, context),
                                               Plugs::valueOr(MPlug(m_Node, m_DensityInvertAttr), false, context));
        // If the shading gave nothing, density stays null and its channel becomes -1.
        grids.density = shadedDensities.empty() ? nullptr : shadedDensities.data();
    }

    // The channels must be asked for after the density is settled, as the others stand behind it:
    // temperature is channel 1 with density and 0 without.
    m_Samples.m_aDensityChannel.push_back(grids.densityChannel());
    m_Samples.m_aEmissionChannel.push_back(grids.temperatureChannel());
    for (int axis = 0; axis < 3; ++axis)
        m_Samples.m_aVelocityChannels[axis].push_back(grids.velocityChannel(axis));

    const float edgeDropoff =
        m_iDropoffShape == DropoffShape::Off ? 0 : Plugs::valueOr(plugNamed("edgeDropoff"), 0.0f, context);
    m_Samples.m_aVoxels.push_back(interleaveVoxels(grids, m_iDropoffShape, edgeDropoff));
}
