/*
 * Defines the extension attributes that polygon surfaces carry and asks for the engine node that
 * they call for. The append methods describe the rows and tie each to a member; `requestNode` and
 * `PolygonData` read a shape's plugs through these same members, which must hold their attributes
 * by then.
 */
#include "translators/geometry/PolygonAttributes.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "translators/base/TranslatorBase.h"

#include <vantor/ApiNode.h>

using namespace Ext;
using namespace Vantor;

CommonAttributeOptions PolygonAttributes::commonOptions()
{
    return {.objectLayer = true,
            .animatorData = AnimatorDataMode::DontLoad,
            .geometryTypes = {{"Scatter", 1}, {"Movable proxy", 2}, {"Reshapable proxy", 3}},
            .geometryType = 2};
}

// clang-format off
void PolygonAttributes::appendSurfaceRows(std::vector<ExtAttribute>& rows)
{
    // The angle counts only while auto-smooth is on. Otherwise `PolygonData::prepare` keeps -1,
    // which lies outside this range of 0 to 180 and means that normals are sent instead.
    rows.insert(rows.end(), {
        boolAttr(m_ConstantTopologyAttr, {"vntConstTopology", "vntop", "Constant topology"}, true),
        boolAttr(m_MergeUnweldedVerticesAttr, {"vntMergeUnweldedVert", "vntmuvrt", "Merge unwelded vertices"}, false),
        boolAttr(m_PlaneGeometryAttr, {"vntPlaneGeometry", "vntpg", "Convert to Vantor plane"}, false),
        typedAttr(m_PlaneGeometryUvTransform, {"vntPlaneUvTransform", "opluvtr", "Plane UV transform"},
                  DataTransform::id),
        boolAttr(m_UseAutoSmoothAttr, {"vntNrmAutoSmooth", "onausm", "Normals auto-smooth"}, false),
        floatAttr(m_AutoSmoothAttr, {"vntMaxSmoothAngle", "omxsmang", "Max. smooth angle"},
                  {.min = 0, .max = 180, .initial = 91}),
    });
}

void PolygonAttributes::appendSubdivisionRows(std::vector<ExtAttribute>& rows)
{
    using namespace SubdivisionBoundary;
    using namespace SubdivisionScheme;
    // `PolygonData::sampleSubdivision` reads these at each time sample, so keys on them take
    // effect; the surface settings are read once for the whole translation. The initial boundary
    // and scheme agree with the fallbacks in PolygonData.cpp.
    rows.insert(rows.end(), {
        intAttr(m_SubdLevelAttr, {"vntSubdLevel", "osl", "OpenSubD level"}, {.min = 0, .max = 10}, kKeyable),
        floatAttr(m_SubdSharpnessAttr, {"vntSubdSharpness", "oss", "OpenSubD sharpness"}, {.min = 0, .max = 11},
                  kKeyable),
        enumAttr(m_SubdBoundInterpAttr, {"vntSubdBoundInterp", "osbi", "OpenSubD bound. interp."},
                 {{"None", None}, {"Edge only", EdgeOnly}, {"Edge and corner", EdgeAndCorner},
                  {"Always sharp", AlwaysSharp}}, EdgeAndCorner, kKeyable),
        enumAttr(m_SubdSchemeAttr, {"vntSubdScheme", "ossc", "OpenSubD scheme"},
                 {{"Catmull Clark", CatmullClark}, {"Loop", Loop}, {"Bilinear", Bilinear}}, CatmullClark, kKeyable),
    });
}
// clang-format on

ApiNode* PolygonAttributes::requestNode(const MObject& shape, bool visible, const NodeCallbacks& callbacks,
                                        ApiNode*& wrapper) const
{
    // A plane can't be emptied, so a hidden one becomes an empty mesh.
    const bool isPlane = visible && Plugs::valueOr(MPlug(shape, m_PlaneGeometryAttr), false);
    ApiNode* node = TranslatorBase::requestVntNode(shape, isPlane ? Type::Plane : Type::Mesh, &wrapper, callbacks);
    // Only a plane that was really created gets its UV transform connected. After a failure the
    // caller receives null and has to test for it.
    if (!node)
        reportError("Vantor: Error creating Vantor node: " + inQuotes(MFnDependencyNode(shape).name()));
    else if (isPlane)
        node->connectTo(Pin::UvTransform, Plugs::connectedEngineNode(MPlug(shape, m_PlaneGeometryUvTransform)));
    return node;
}
