/*
 * Turns the colour sets of a mesh into motion vectors and into the colour and float slots of an
 * engine node. `prepare` reads from the shape's attributes which sets are wanted and gives each
 * chosen slot room for the samples; `sample` then fills one time index, which must lie below the
 * sample count given to `prepare`; `compile` sends the result. Whether a slot exists, or has
 * samples, ties the three together: `sample` empties what it can't read, later samples pass over
 * it, and `compile` sends it as empty.
 */
#include "translators/geometry/MeshVertexData.h"

#include "nodes/base/Plugs.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnMesh.h>
#include <vantor/ApiNode.h>

#include <algorithm>

using namespace Vantor;

namespace {

struct SlotAttributes {
    AttributeId values, indices, name;
};

// Row i serves slot i, so there must be as many rows as slots; `compile` walks these tables, not
// the slots.
constexpr SlotAttributes kColorSlotAttributes[MeshVertexData::kColorSlots] = {
    {Attr::ColorSetValues1, Attr::ColorSetIndices1, Attr::ColorSetName1},
    {Attr::ColorSetValues2, Attr::ColorSetIndices2, Attr::ColorSetName2},
};

constexpr SlotAttributes kFloatSlotAttributes[MeshVertexData::kFloatSlots] = {
    {Attr::FloatSetValues1, Attr::FloatSetIndices1, Attr::FloatSetName1},
    {Attr::FloatSetValues2, Attr::FloatSetIndices2, Attr::FloatSetName2},
    {Attr::FloatSetValues3, Attr::FloatSetIndices3, Attr::FloatSetName3},
    {Attr::FloatSetValues4, Attr::FloatSetIndices4, Attr::FloatSetName4},
};

/// The value of a float slot's attribute: "weights.g".
struct SetAndChannel {
    MString colorSet;
    float MColor::*channel = &MColor::a;
};

// The part before the first dot names the set and the part after it the channel, in upper or lower
// case. "weights.G" gives the set "weights" and green; "weights" and "weights.x" both give alpha.
SetAndChannel parseFloatName(const MString& name)
{
    MStringArray parts;
    name.split('.', parts);
    SetAndChannel result{parts.length() > 0 ? parts[0] : MString()};
    if (parts.length() > 1) {
        const MString channel = parts[1].toLowerCase();
        result.channel = channel == "r"   ? &MColor::r
                         : channel == "g" ? &MColor::g
                         : channel == "b" ? &MColor::b
                                          : &MColor::a;
    }
    return result;
}

/// Empty, after a warning, when it can't be read.
MString readText(const MFnMesh& shape, const MPlug& plug, const MObject& attribute)
{
    MString text;
    if (const MStatus status = plug.getValue(text); !status) {
        reportWarning("Vantor: Error getting value of " + inQuotes(MFnAttribute(attribute).name()) + " plug of node " +
                          inQuotes(shape.name()) + ": ",
                      status);
    }
    return text;
}

/// Reads the colour sets of one sample.
struct ColorReader {
    const MFnMesh& mesh;
    unsigned vertexCount;
    const SampleReport& report;

    bool read(const MString& colorSet, MColorArray& colors, const char* what = "vertex attributes") const
    {
        if (const MStatus status = mesh.getVertexColors(colors, &colorSet); !status) {
            return reportWarning(MString("Vantor: Error getting ") + what + " data of " +
                                     report.object("color set", colorSet) + ": ",
                                 status);
        }
        // The float slots and the vertex ids sent by `compile` index these colours by vertex, so
        // the count has to be exact.
        if (colors.length() != vertexCount) {
            return reportWarning(MString("Vantor: Number of ") + what + " is not the same as number of vertices in " +
                                 report.object("color set", colorSet) + ".");
        }
        return true;
    }
};

} // namespace

ExtAttribute MeshVertexData::motionScaleRow()
{
    return Ext::floatAttr(m_MaxMvDisplaceAttr, {"vntMaxMvDisplace", "omxmvdisp", "Max. MV displace"},
                          {.min = 0, .softMax = 100, .initial = 10});
}

void MeshVertexData::appendSetNameRows(std::vector<ExtAttribute>& rows)
{
    // clang-format off
    rows.insert(rows.end(), {
        Ext::stringAttr(m_ColorAttrNameAttrs[0], {"vntColorAttr1Name", "oca1n", "Color attr. 1 colorset"}),
        Ext::stringAttr(m_ColorAttrNameAttrs[1], {"vntColorAttr2Name", "oca2n", "Color attr. 2 colorset"}),
        Ext::stringAttr(m_FloatAttrNameAttrs[0], {"vntFloatAttr1Name", "ofa1n", "Float attr. 1 colorset"}),
        Ext::stringAttr(m_FloatAttrNameAttrs[1], {"vntFloatAttr2Name", "ofa2n", "Float attr. 2 colorset"}),
        Ext::stringAttr(m_FloatAttrNameAttrs[2], {"vntFloatAttr3Name", "ofa3n", "Float attr. 3 colorset"}),
        Ext::stringAttr(m_FloatAttrNameAttrs[3], {"vntFloatAttr4Name", "ofa4n", "Float attr. 4 colorset"}),
    });
    // clang-format on
}

// Starting from an empty object drops the slots of an earlier shape. The early returns then leave
// everything empty, which `compile` sends as empty arrays.
void MeshVertexData::prepare(const MFnMesh& shape, std::size_t sampleCount)
{
    *this = {};
    if (shape.numColorSets() == 0)
        return;
    MStringArray colorSets;
    if (const MStatus status = shape.getColorSetNames(colorSets); !status) {
        reportWarning("Vantor: Error getting color sets of node: " + inQuotes(shape.name()) + ": ", status);
        return;
    }
    chooseMotionVectors(shape, sampleCount);
    chooseSlots(shape, colorSets, sampleCount);
}

void MeshVertexData::chooseMotionVectors(const MFnMesh& shape, std::size_t sampleCount)
{
    MStatus status;
    const MPlug plug = shape.findPlug("motionVectorColorSet", &status);
    if (!status) {
        reportWarning("Vantor: Error accessing \"motionVectorColorSet\" plug of node " + inQuotes(shape.name()) + ": ",
                      status);
        return;
    }
    m_MotionVectors.colorSet = readText(shape, plug, plug.attribute());
    // Without a set name there are no samples, and by that `sample` knows to skip the motion
    // vectors.
    if (m_MotionVectors.colorSet.length() > 0)
        m_MotionVectors.samples.resize(sampleCount);
    // The scale is read once and without a time, so all samples share it. The fallback of 1 leaves
    // the vectors as they are.
    m_fMvScale = Plugs::valueOr(MPlug(shape.object(), m_MaxMvDisplaceAttr), 1.0f);
}

void MeshVertexData::chooseSlots(const MFnMesh& shape, const MStringArray& colorSets, std::size_t sampleCount)
{
    const auto read = [&](const MObject& attribute) {
        return readText(shape, MPlug(shape.object(), attribute), attribute);
    };
    std::vector<MString> colorNames;
    for (const MObject& attribute : m_ColorAttrNameAttrs)
        colorNames.push_back(read(attribute));
    std::vector<SetAndChannel> floatNames;
    for (const MObject& attribute : m_FloatAttrNameAttrs)
        floatNames.push_back(parseFloatName(read(attribute)));

    // Going through the mesh's sets, rather than the names, passes over names that the mesh
    // doesn't have, and gives a set at most one slot of each kind even when several attributes
    // name it. For a float slot the first of those attributes decides the channel.
    for (const MString& colorSet : colorSets) {
        if (m_ColorSlots.size() < kColorSlots && std::ranges::count(colorNames, colorSet) > 0)
            m_ColorSlots.push_back({colorSet, std::vector<MColorArray>(sampleCount)});
        const auto name = std::ranges::find(floatNames, colorSet, &SetAndChannel::colorSet);
        if (m_FloatSlots.size() < kFloatSlots && name != floatNames.end())
            m_FloatSlots.push_back({colorSet, std::vector<MFloatArray>(sampleCount), name->channel});
    }
}

void MeshVertexData::sample(const MFnMesh& mesh, unsigned vertexCount, const SampleReport& report, std::size_t index)
{
    const ColorReader reader{mesh, vertexCount, report};

    if (!m_MotionVectors.samples.empty()) {
        MColorArray& vectors = m_MotionVectors.samples[index];
        if (reader.read(m_MotionVectors.colorSet, vectors, "motion vectors")) {
            // Alpha isn't scaled. With a scale of 10, (0.1, 0.2, 0, 1) becomes (1, 2, 0, 1).
            for (MColor& vector : vectors)
                vector = {vector.r * m_fMvScale, vector.g * m_fMvScale, vector.b * m_fMvScale, vector.a};
        } else {
            // This also destroys the array behind `vectors`, which mustn't be used after it. With
            // the samples gone, later calls skip the motion vectors.
            m_MotionVectors = {};
        }
    }

    const auto readColors = [&](Slot<MColorArray>& slot) { return reader.read(slot.colorSet, slot.samples[index]); };
    // `all_of` stops at the first slot that fails, and then all colour slots go, with the samples
    // read so far. An empty list counts as success. Float slots are judged on their own.
    if (!std::ranges::all_of(m_ColorSlots, readColors))
        m_ColorSlots.clear();

    // One buffer serves all float slots, as only a single channel of it is kept for each.
    MColorArray colors;
    const auto readChannel = [&](Slot<MFloatArray>& slot) {
        if (!reader.read(slot.colorSet, colors))
            return false;
        MFloatArray& values = slot.samples[index];
        values.setLength(vertexCount);
        for (unsigned vertex = 0; vertex < vertexCount; ++vertex)
            values[vertex] = colors[vertex].*slot.channel;
        return true;
    };
    if (!std::ranges::all_of(m_FloatSlots, readChannel))
        m_FloatSlots.clear();
}

// The values are per vertex, so the vertex ids of the face-vertices serve as indices for every
// slot in use. Each load runs only if those before it succeeded; after a failure the remaining
// attributes are not sent.
bool MeshVertexData::compile(VantorLoader& loader, ApiNode* node, const ApiTimeSampling& sampling,
                             const std::vector<MIntArray>& vertexIds) const
{
    const auto loadSlots = [&]<class Array>(const std::vector<Slot<Array>>& slots,
                                            std::span<const SlotAttributes> attributes) {
        const Slot<Array> unused;
        const std::vector<MIntArray> noIds;
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            // All rows are visited, not only the used ones. With one colour slot filled, the
            // second row gets no values, no indices and the name of `unused`.
            const bool used = i < slots.size();
            const Slot<Array>& slot = used ? slots[i] : unused;
            if (!loader.loadAnimatedArray(node, attributes[i].values, sampling, slot.samples) ||
                !loader.loadAnimatedArray(node, attributes[i].indices, sampling, used ? vertexIds : noIds))
                return false;
            node->set(attributes[i].name, slot.colorSet.asChar(), false);
        }
        return true;
    };
    return loader.loadAnimatedArray(node, Attr::MotionVectors, sampling, m_MotionVectors.samples) &&
           loadSlots(m_ColorSlots, kColorSlotAttributes) && loadSlots(m_FloatSlots, kFloatSlotAttributes);
}
