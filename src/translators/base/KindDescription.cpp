/*
 * Builds the rows that describe the common extension attributes of one kind of translator. Each
 * row ties a handle in the caller's storage to names, a range and a default; nothing is added to
 * Maya here. The options decide which rows exist, and a last pass over the finished list swaps in
 * the names that a kind wants to differ. That pass finds rows by the address of their handle, so
 * it has to come after the rows are made.
 */
#include "translators/base/KindDescription.h"

#include "core/PinData.h"

using namespace CommonAttr;
using namespace Ext;

namespace {

// The rows go behind those already there. The eight light pass rows follow in a loop, which relies
// on LightLinkLight1 to LightLinkLight8 being consecutive indices.
void appendObjectLayerRows(std::vector<ExtAttribute>& rows, CommonAttributes& handles)
{
    // clang-format off
    rows.insert(rows.end(), {
        floatAttr(handles[GenVisibility], {"vntGenVis", "ogv", "General visibility"},
                  {.min = 0, .max = 1, .initial = 1}, kKeyable),
        boolAttr(handles[CamVisibility], {"vntCamVis", "ocv", "Camera visibility"}, true, kKeyable),
        boolAttr(handles[ShadowVisibility], {"vntShVis", "osv", "Shadow visibility"}, true, kKeyable),
        boolAttr(handles[DirtVisibility], {"vntDrtVis", "odrtv", "Dirt visibility"}, true, kKeyable),
        intAttr(handles[LayerId], {"vntLayerId", "olid", "Layer ID"}, {.min = 1, .max = 255, .initial = 1}, kKeyable),
        intAttr(handles[BakingGroupId], {"vntBakGrId", "obgid", "Baking group ID"}, {.min = 0, .max = 65535}, kKeyable),
        intAttr(handles[RandomSeed], {"vntRandomSeed", "orndsd", "Random seed"}, {.min = 0, .max = 65535}, kKeyable),
        colorAttr(handles[RenderPassColor], {"vntRPassColor", "orlpc", "Layer pass color"}, {0, 0, 0}, kKeyable),
        typedAttr(handles[BakingGroupTransform], {"vntBakGrTransform", "obgt", "Baking group transform"},
                  DataTransform::id),
        boolAttr(handles[LightLinkSun], {"vntLightLinkSun", "ollsn", "Sun light"}, true),
        boolAttr(handles[LightLinkEnv], {"vntLightLinkEnv", "ollenv", "Environment"}, true),
    });
    // clang-format on
    for (int index = LightLinkLight1; index <= LightLinkLight8; ++index) {
        // Counts from 1: LightLinkLight1 gives "1", hence vntLightLinkLight1, olll1 and "Light
        // pass 1".
        const MString pass = std::to_string(index - LightLinkLight1 + 1).c_str();
        rows.push_back(
            boolAttr(handles[index], {"vntLightLinkLight" + pass, "olll" + pass, "Light pass " + pass}, true));
    }
}

} // namespace

std::vector<ExtAttribute> commonAttributeRows(const CommonAttributeOptions& options, CommonAttributes& handles,
                                              MObject& geometryTypeHandle)
{
    std::vector rows{intAttr(handles[SamplesPerFrame], {"vntSampPerFrame", "ospf", "Samples per frame"},
                             {.min = 0, .max = 60}, {.keyable = options.samplesPerFrameKeyable})};
    // Without geometry types geometryTypeHandle is left untouched and no row refers to it.
    if (!options.geometryTypes.empty()) {
        rows.push_back(enumAttr(geometryTypeHandle, {"vntGeomType", "ogt", "Geometry type"}, options.geometryTypes,
                                options.geometryType, kHidden));
    }
    // The range is the same for each kind, but the default comes from the kind's options.
    rows.push_back(intAttr(handles[ForceAnim], {"vntAnimData", "oandt", "Animator data"},
                           {.min = 0, .max = 2, .initial = static_cast<double>(options.animatorData)}));
    if (options.objectLayer)
        appendObjectLayerRows(rows, handles);

    for (const auto& [attribute, shortName, longName] : options.otherNames) {
        for (ExtAttribute& row : rows) {
            // The handle's address identifies a row, whatever its names are. Another name for an
            // attribute that the kind lacks, such as a layer attribute without objectLayer,
            // matches no row and has no effect.
            if (row.handle != &handles[attribute])
                continue;
            row.names.shortName = shortName;
            if (longName)
                row.names.longName = longName;
        }
    }
    return rows;
}
