/*
 * Turns the main lines of a pfxGeometry node into strands. Once per translation, prepareSource
 * chooses between native colours and the UVs of a mesh, and looks up a material for each parent of
 * the shape. For each sample, readStrands then gets the lines from Maya, counts their points,
 * checks the free memory, allocates, and has copyLines fill the sample. The choice in
 * m_bNativeColors runs through all of this: it decides whether colours are requested, allocated
 * and baked, or UVs looked up at the roots.
 */
#include "translators/hair/TranslatorPfxGeo.h"

#include "render/FrameName.h"
#include "translators/base/SlowCallTimer.h"
#include "translators/hair/FreeMemory.h"

#include <maya/MFnPfxGeometry.h>

namespace {

/// Maya leaves it to the caller to free the lines.
struct RenderLines {
    // getLineData fills all three arrays. Only the main lines become strands, but the leaves and
    // flowers are held here as well so that they are freed.
    MRenderLineArray main, leaves, flowers;

    // Runs on every way out of readStrands, the error returns included. The arrays must not be
    // used once this object is gone.
    ~RenderLines()
    {
        for (MRenderLineArray* lines : {&main, &leaves, &flowers})
            lines->deleteArray();
    }

    MStatus read(const MObject& node, bool withColors)
    {
        const SlowCallTimer timer(TranslatorPfxGeo::m_ullMayaApiInefficiencyTime);
        // Colours are requested only when they will be baked. Widths are always needed, as
        // copyLines reads one for each point.
        return MFnPfxGeometry(node).getLineData(main, leaves, flowers, /*lines*/ true, /*twist*/ false, /*width*/ true,
                                                /*flatness*/ false, /*parameter*/ false, withColors,
                                                /*incandescence*/ false, /*transparency*/ false, /*worldSpace*/ false);
    }
};

} // namespace

KindDescription TranslatorPfxGeo::describe()
{
    KindDescription kind = describeHair("pfxGeometry", MFn::kPfxGeometry);
    kind.common.geometryTypes = {{"Scatter", 1}, {"Reshapable proxy", 3}};
    kind.common.geometryType = 3;
    kind.attributes.push_back(Ext::boolAttr(m_DisableMayaHairIntegrationAttr,
                                            {"vntDisColSup", "odcs", "Disable native colors support"}, false));
    kind.attributes.push_back(Ext::stringAttr(m_MeshAttr, {"vntInputMeshName", "oinmn", "UVs source mesh name"}));
    return kind;
}

bool TranslatorPfxGeo::setNode(const MObject& node)
{
    return setNodeOfKind(node, "Vantor: Error accessing hair-specific plugs of node: ");
}

void TranslatorPfxGeo::prepareSource()
{
    // The mesh is looked for only when native colours are disabled. If that fails, the flag turns
    // true again and the strands use their colours after all.
    m_bNativeColors = !Plugs::valueOr(MPlug(m_Node, m_DisableMayaHairIntegrationAttr), false) || !attachUvSourceMesh();
    // Must come before the loop below, in which findMaterial adds textures to m_Colors. A later
    // reset would lose them.
    m_Colors = StrandColors(m_uiSamplesCnt);

    const MFnDagNode shape(m_Node);
    m_ShadingData = {};
    // A parent without a material gets an entry too, holding a null object, so the entries stay in
    // step with the parents.
    for (unsigned instance = 0; instance < shape.parentCount(); ++instance)
        m_ShadingData.instanceShaders.emplace_back(1, findMaterial(shape.parent(instance)));
    m_ShadingData.setMaterialCount(1);
}

bool TranslatorPfxGeo::attachUvSourceMesh()
{
    const MObject mesh = UvSourceMesh::find(m_Node, Plugs::valueOr(MPlug(m_Node, m_MeshAttr), MString()));
    if (mesh.isNull())
        return reportWarning("Vantor: No input mesh found for the hair object " + inQuotes(m_NodeName) +
                             ", forced the native hair colors support");
    return m_UvSource.attach(mesh);
}

/// That of the nearest transform that has one. The same transform names the textures for the colours.
MObject TranslatorPfxGeo::findMaterial(MObject ancestor)
{
    // The walk climbs from parent to parent and ends at the first ancestor that is no transform.
    // If none had a material by then, the result is null.
    for (; ancestor.hasFn(MFn::kTransform); ancestor = MFnDagNode(ancestor).parent(0)) {
        const MPlug material = Plugs::source(MFnDependencyNode(ancestor).findPlug("vntMaterial"));
        if (material.isNull())
            continue;
        // Relies on prepareSource having settled m_bNativeColors before it asks for materials.
        if (m_bNativeColors)
            m_Colors.addTexturesOf(ancestor);
        return material.node();
    }
    return MObject::kNullObj;
}

bool TranslatorPfxGeo::readStrands(double frame, std::size_t index, const WRange& wRange)
{
    RenderLines lines;
    MStatus status = lines.read(m_Node, m_bNativeColors);
    if (!status)
        return reportError("Vantor: Error getting pfxGeometry lines data (frame: " + frameName(frame) + "): ", status);
    const int strands = lines.main.length();
    if (strands == 0)
        return true;

    // This first pass only counts, because the sample is allocated in one piece and needs the
    // total. Lines of 5, 0 and 8 points make 3 strands and 13 points.
    std::size_t points = 0;
    for (int i = 0; i < strands; ++i) {
        const MRenderLine line = lines.main.renderLine(i, &status);
        if (!status)
            return reportError("Vantor: Error getting pfxGeometry line data (frame: " + frameName(frame) + "): ",
                               status);
        points += line.getLine().length();
    }
    // Comes before both allocations, so a refusal leaves the strands and the colours of this
    // sample unallocated. The colours enter the estimate only if they are used.
    if (!FreeMemory::fitsStrands(strands, points, m_bNativeColors ? StrandColors::byteCount(strands) : 0))
        return reportError("Vantor: not enough free memory to translate Pfx geometry");

    if (m_bNativeColors)
        m_Colors.allocate(index, strands);
    copyLines(lines.main, index, m_Strands.allocate(index, strands, points), wRange);
    return true;
}

void TranslatorPfxGeo::copyLines(const MRenderLineArray& lines, std::size_t index, const StrandSample& sample,
                                 const WRange& wRange)
{
    std::size_t first = 0;
    for (unsigned strand = 0; strand < sample.pointCounts.size(); ++strand) {
        MStatus status;
        const MRenderLine line = lines.renderLine(static_cast<int>(strand), &status);
        // A line that can't be read does not move the offset, so the next strand's points follow
        // directly on the last ones copied.
        if (!status)
            continue;
        const MVectorArray points = line.getLine();
        const MDoubleArray widths = line.getWidth();
        const unsigned count = points.length();

        sample.pointCounts[strand] = static_cast<int>(count);
        // A baked strand gets the UV of its own colour. Otherwise the first point serves as the
        // root, so a strand without points has nothing to look up and its UV is not written.
        if (m_bNativeColors)
            sample.uvs[strand] = m_Colors.bake(index, strand, line.getColor());
        else if (count > 0)
            sample.uvs[strand] = m_UvSource.uvAt(points[0]);

        for (unsigned i = 0; i < count; ++i) {
            const MVector& point = points[i];
            sample.positions[first + i] = {static_cast<float>(point.x), static_cast<float>(point.y),
                                           static_cast<float>(point.z)};
            sample.thickness[first + i] = static_cast<float>(widths[i]);
        }
        wRange.spread(sample.ws.subspan(first, count));
        first += count;
    }
}

void TranslatorPfxGeo::clearCollectedData()
{
    // The base clears only the strands, so the colours have to be dropped here.
    TranslatorHair::clearCollectedData();
    m_Colors = StrandColors();
}
