// The plug-in "xgenToolkit": a shape that makes spline data of its attributes.
#include "StrandAttributes.h"
#include "xgen/Splines.h"

#include <maya/MFnPlugin.h>
#include <maya/MFnPluginData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MPxSurfaceShape.h>

#include <ostream>

namespace {

using XGenSplineAPI::Splines;

// Carries the splines along the output plug until they are written as bytes.
class RenderData final : public MPxData {
public:
    static constexpr const char* typeName = "xgmSplineRenderData";
    static inline const MTypeId id{0x5800032D};

    static void* creator() { return new RenderData; }

    // Copies share one set of splines, which is const and so cannot change under another copy.
    void copy(const MPxData& source) override { splines = static_cast<const RenderData&>(source).splines; }
    MTypeId typeId() const override { return id; }
    MString name() const override { return typeName; }

    MStatus writeBinary(std::ostream& out) override
    {
        // Attributes that don't fit each other show up as a failure here, since `compute` itself
        // succeeds with null splines.
        if (!splines)
            return MS::kFailure;
        splines->write(out);
        return out ? MS::kSuccess : MS::kFailure;
    }

    /// Null when the attributes don't fit each other.
    std::shared_ptr<const Splines> splines;
};

std::vector<SgVec3f> toFloats(const MVectorArray& vectors)
{
    std::vector<SgVec3f> result;
    result.reserve(vectors.length());
    for (const MVector& vector : vectors)
        result.push_back({static_cast<float>(vector.x), static_cast<float>(vector.y), static_cast<float>(vector.z)});
    return result;
}

// Joins the separate lists into one set of splines, with a texture coordinate and a patch UV for
// each control vertex.
std::shared_ptr<const Splines> makeSplines(const Strands& strands, const MVectorArray& velocities)
{
    Splines splines{.positions = toFloats(strands.points),
                    .widths = {strands.widths.begin(), strands.widths.end()},
                    .velocities = toFloats(velocities)};
    const std::vector<SgVec3f> uvs = toFloats(strands.uvs);
    for (unsigned spline = 0; spline < strands.pointCounts.length(); ++spline) {
        // The texture coordinates grow by one for each vertex, so their number is where this
        // spline starts. Point counts of 3 and 4 give the infos 0, 3, 0 and 3, 4, 1.
        const auto first = static_cast<unsigned>(splines.texcoords.size());
        const auto count = static_cast<unsigned>(strands.pointCounts[spline]);
        // A negative point count has become a huge unsigned one by now and is refused as too many
        // points. Earlier rounds keep `first` within the positions, so the subtraction cannot
        // wrap. Surplus UVs are ignored.
        if (spline >= uvs.size() || count > splines.positions.size() - first)
            return nullptr;
        splines.infos.insert(splines.infos.end(), {first, count, spline});
        for (unsigned i = 0; i < count; ++i) {
            // Three points get 0, 0.5 and 1. The test for the first point also spares a strand of
            // a single point the division of 0 by 0.
            splines.texcoords.push_back({0, i == 0 ? 0 : static_cast<float>(i) / (count - 1)});
            splines.patchUvs.push_back({uvs[spline][0], uvs[spline][1]});
        }
    }
    // The loop does not notice points left over, or widths and velocities of another number; this
    // check does.
    return splines.isConsistent() ? std::make_shared<Splines>(std::move(splines)) : nullptr;
}

class SplineDescription final : public MPxSurfaceShape {
public:
    static inline const MTypeId id{0x5800032C};

    static void* creator() { return new SplineDescription; }

    static MStatus initialize()
    {
        std::vector<MObject> inputs = s_strands.add();
        // Velocities are kept apart from the shared strand attributes but must join the inputs, or
        // changing them would not renew the output.
        inputs.push_back(s_velocities = addArrayAttribute("strandVelocities", "stv", MFnData::kVectorArray));
        MFnTypedAttribute output;
        s_output = output.create("outRenderData", "ord", RenderData::id);
        output.setWritable(false);
        // The output can be computed from the inputs again, so scenes don't hold it.
        output.setStorable(false);
        const MStatus status = addAttribute(s_output);
        // Without this link Maya would not mark the output dirty when an input changes. Both ends
        // must have been added before.
        for (const MObject& input : inputs)
            attributeAffects(input, s_output);
        return status;
    }

    MStatus compute(const MPlug& plug, MDataBlock& block) override
    {
        // Leaves other plugs to Maya's default handling.
        if (plug != s_output)
            return MS::kUnknownParameter;
        const auto value = [&](const MObject& attribute) { return block.inputValue(attribute).data(); };
        MFnPluginData holder;
        const MObject data = holder.create(RenderData::id);
        if (data.isNull())
            return MS::kFailure;
        // The splines are filled in before the data object goes to the output. Null is passed on
        // too, for writeBinary to report.
        static_cast<RenderData*>(holder.data())->splines =
            makeSplines(s_strands.read(value), MFnVectorArrayData(value(s_velocities)).array());
        block.outputValue(s_output).set(data);
        // Keeps Maya from computing again until an input changes.
        return block.setClean(plug);
    }

private:
    static inline StrandAttributes s_strands;
    static inline MObject s_velocities, s_output;
};

} // namespace

MStatus initializePlugin(MObject object)
{
    MFnPlugin plugin(object, "Vantor (stand-in)", "1.0");
    // The data type goes first, because the shape's `initialize` creates an attribute of that
    // type.
    const MStatus status = plugin.registerData(RenderData::typeName, RenderData::id, RenderData::creator);
    return status ? plugin.registerShape("xgmSplineDescription", SplineDescription::id, SplineDescription::creator,
                                         SplineDescription::initialize, nullptr)
                  : status;
}

MStatus uninitializePlugin(MObject object)
{
    MFnPlugin plugin(object);
    // In reverse order of loading, so the data type outlasts the shape that uses it.
    const MStatus status = plugin.deregisterNode(SplineDescription::id);
    return status ? plugin.deregisterData(RenderData::id) : status;
}
