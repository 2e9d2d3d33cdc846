/*
 * Describes a volume node that reads a VDB file, and sends it to the engine as a plain or an SDF
 * volume. engineType() makes that choice from the volume type attribute. sendInputs() then sends
 * the file names, the grid names, the scales and shading, and last the object layer, and a failed
 * status from one step ends the chain. One table of grids feeds the attributes, the editor menus
 * and the sending, and the layer settings go to an engine node of their own.
 */
#include "nodes/lights/NodeVolume.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "nodes/base/FileNode.h"
#include "nodes/base/Plugs.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

using Volume = NodeVolume;

// An entry here is all a new grid needs: describe() makes its attribute, editorRows() its menu and
// sendGridNames() sends it. The order of the entries is the order of the menus. The attribute is
// held by reference, so the table sees the static member as it is at the time of use, not a copy
// from program start.
const struct GridName {
    MObject& attribute;
    AttributeNames names;
    AttributeId to;
} kGridNames[] = {
    {Volume::m_AbsorptionId, {"AbsorptionId", "aid", "Absorption ID"}, Attr::AbsorptionGrid},
    {Volume::m_EmissionId, {"EmissionId", "eid", "Emission ID"}, Attr::EmissionGrid},
    {Volume::m_ScatterId, {"ScatterId", "sid", "Scatter ID"}, Attr::ScatterGrid},
    {Volume::m_VelocityId, {"VelocityId", "vid", "Velocity ID"}, Attr::VelocityGrid},
    {Volume::m_VelocityIdX, {"VelocityIdX", "vidx", "VelocityX ID"}, Attr::VelocityGridX},
    {Volume::m_VelocityIdY, {"VelocityIdY", "vidy", "VelocityY ID"}, Attr::VelocityGridY},
    {Volume::m_VelocityIdZ, {"VelocityIdZ", "vidz", "VelocityZ ID"}, Attr::VelocityGridZ},
};

// The slider runs from 1 to 1000, but the hard minimum is 0, so a scale of 0.5 can still be typed.
// The destination lets sendAll() carry the value for both volume types.
Input scaleInput(MObject& attribute, AttributeNames names, AttributeId to)
{
    return floatInput(attribute, std::move(names), to,
                      {.min = 0, .max = kFloatMax, .softMin = 1, .softMax = 1000, .initial = 1});
}

// The attribute holds three integers, each 0 or 1, but is sampled as three floats. It has no
// destination because sendShading() sends it for the SDF volume alone.
Input gridDefaultInput(MObject& attribute, AttributeNames names)
{
    return int3Input(attribute, std::move(names), kNotSent, {.min = 0, .max = 1}).sampledAs(MFnNumericData::k3Float);
}

EnumFields scaleUnits()
{
    EnumFields fields;
    // The labels must follow the order of the engine's ScaleUnit values, because each number is
    // Millimeters plus the count of fields so far. "Meters" is fourth, so it gets Millimeters + 3.
    // A label put in the middle would shift all those after it.
    for (const char* label :
         {"Millimeters", "Centimeters", "Decimeters", "Meters", "Decameters", "Hectometers", "Kilometers", "Inches",
          "Feet", "Yards", "Furlongs", "Miles", "DAZ Studio unit", "Poser native unit"})
        fields.push_back({label, static_cast<int>(ScaleUnit::Millimeters + fields.size())});
    return fields;
}

// None of these has a destination because their pins are on the object layer and not on the
// volume. sendObjectLayer() sends them there.
std::vector<Input> objectLayerInputs()
{
    const Range anyId{.min = 0, .max = 65535};
    return {
        floatInput(Volume::m_GenVisibilityAttr, {"vntGenVis", "ogv", "General visibility"}, kNotSent,
                   {.min = 0, .max = 1, .initial = 1}),
        boolInput(Volume::m_CamVisibilityAttr, {"vntCamVis", "ocv", "Camera visibility"}, kNotSent, true),
        boolInput(Volume::m_ShadowVisibilityAttr, {"vntShVis", "osv", "Shadow visibility"}, kNotSent, true),
        intInput(Volume::m_LayerId, {"vntLayerId", "olid", "Layer ID"}, kNotSent, {.min = 1, .max = 255, .initial = 1}),
        intInput(Volume::m_BakingGroupId, {"vntBakGrId", "obgid", "Baking group ID"}, kNotSent, anyId),
        intInput(Volume::m_RandomSeed, {"vntRandomSeed", "orndsd", "Random seed"}, kNotSent, anyId),
        colorInput(Volume::m_RenderPassColor, {"vntRPassColor", "orlpc", "Layer pass color"}, kNotSent, {0, 0, 0}),
        linkInput<DataTransform>(Volume::m_BakingGroupTransform,
                                 {"vntBakGrTransform", "obgt", "Baking group transform"}, kNotSent)
            .noDefault()
            .connectedOnly(),
    };
}

EditorRows editorRows()
{
    EditorRows gridMenus;
    // Each pass wraps the rows so far and adds one, which keeps the menus in table order. The menu
    // finds its attribute by the long name.
    for (const GridName& grid : kGridNames)
        gridMenus = {gridMenus, customRow("AEvntVdbIdNew", "AEvntVdbIdReplace", {"", grid.names.longName.asChar()})};
    return {
        FileNode::fileRow(FileNode::Kind::Volume),
        separatorRow(),
        customRow("AEVdbTypeRadioVntNew", "AEVdbTypeRadioVntReplace", {"ValInt", "vntVdbType"}),
        {Volume::m_ScaleUnit, Volume::m_Medium, Volume::m_Material},
        {Volume::m_AbsorptionScale, Volume::m_EmissionScale, Volume::m_ScatterScale, Volume::m_VelocityScale},
        gridMenus,
        {Volume::m_AbsorptionDefault, Volume::m_EmissionDefault, Volume::m_ScatterDefault, Volume::m_VelocityDefault},
        Volume::m_ISO,
        FileNode::sequenceRows(),
        separatorRow(),
        frame("Additional", Frame::Collapsed,
              {Volume::m_GenVisibilityAttr, Volume::m_CamVisibilityAttr, Volume::m_ShadowVisibilityAttr,
               Volume::m_LayerId, Volume::m_BakingGroupId, Volume::m_RandomSeed, colorRow("vntRPassColor"),
               Volume::m_BakingGroupTransform}),
    };
}

} // namespace

NodeDescription NodeVolume::describe()
{
    NodeDescription volume{.output = output<DataGeo>(m_OutGeo, {"outGeo", "g", "Volume output"}),
                           .editor = {.swatch = Swatch::Vantor,
                                      .heading = {m_ForceDummySize, m_DummySize},
                                      .rows = editorRows(),
                                      .suppressesWritable = true}};
    volume.inputs = {
        boolInput(m_ForceDummySize, {"ForceDummySize", "fds", "Force dummy size"}, kNotSent, false)
            .keyable(false)
            .inert(),
        dummySizeInput(m_DummySize),
        FileNode::fileInput(m_File).keyable(),
        intInput(m_VdbType, {"vntVdbType", "ovolt", "Volume type"}, kNotSent, {.min = 0, .max = 1}).keyable(false),
        linkInput<DataMedium>(m_Medium, {"Medium", "md", "Medium"}, kNotSent),
        linkInput<DataMaterial>(m_Material, {"Material", "mat", "Material"}, kNotSent),
        scaleInput(m_AbsorptionScale, {"AbsorptionScale", "as", "Absorption scale"}, Attr::AbsorptionScale),
        scaleInput(m_EmissionScale, {"EmissionScale", "es", "Emission scale"}, Attr::EmissionScale),
        scaleInput(m_ScatterScale, {"ScatterScale", "ss", "Scatter scale"}, Attr::ScatterScale),
        scaleInput(m_VelocityScale, {"VelocityScale", "vs", "Velocity scale"}, Attr::VelocityScale),
    };
    // Only the absorption grid's name is keyable. No destination is given, since sendGridNames()
    // has to replace an empty name before it sends one.
    for (const GridName& grid : kGridNames)
        volume.append({stringInput(grid.attribute, grid.names).keyable(grid.to == Attr::AbsorptionGrid)});
    // The lowest frame offset is written as -kIntMax - 1 because the positive counterpart of the
    // smallest int doesn't fit in an int.
    volume.append({
        gridDefaultInput(m_AbsorptionDefault, {"AbsorptionDefault", "absdef", "Absorption default"}),
        gridDefaultInput(m_EmissionDefault, {"EmissionDefault", "emsdef", "Emission default"}),
        gridDefaultInput(m_ScatterDefault, {"ScatterDefault", "sctdef", "Scatter default"}),
        gridDefaultInput(m_VelocityDefault, {"VelocityDefault", "veldef", "Velocity default"}),
        floatInput(m_ISO, {"ISO", "iso", "ISO"}, Attr::IsoValue,
                   {.min = 0, .max = kFloatMax, .softMin = 0, .softMax = 1, .initial = 0.04}),
        enumInput(m_ScaleUnit, {"ScaleUnit", "su", "Import scale"}, Attr::ScaleUnit, scaleUnits(), ScaleUnit::Meters)
            .icon("vantorSunSky"),
        boolInput(m_UseFrameExt, {"useFrameExtension", "ufe", "Use file sequence"}, kNotSent, false).keyable(false),
        intInput(m_FrameExt, {"frameExtension", "fe", "File number"}, kNotSent,
                 {.min = 0, .max = kIntMax, .softMin = 0, .softMax = 10, .initial = 1}),
        intInput(m_FrameOffset, {"frameOffset", "fo", "Frame offset"}, kNotSent, {.min = -kIntMax - 1, .max = kIntMax}),
    });
    volume.append(objectLayerInputs());
    return volume;
}

NodeType NodeVolume::engineType(MDataBlock& data)
{
    return data.inputValue(m_VdbType).asInt() == 0 ? Vantor::Type::Volume : Vantor::Type::SdfVolume;
}

MStatus NodeVolume::sendInputs(MDataBlock& data)
{
    const FileNode::Sequence sequence{m_UseFrameExt, m_FrameExt, m_FrameOffset};
    MStatus status = FileNode::sendNames(*this, data, MPlug(thisMObject(), m_File), sequence, FileNode::Reload::Never);
    if (!status)
        return status;
    sendGridNames(data);
    // The assignment in the condition keeps the status, so a failure in sendShading() is what the
    // caller gets, and the layer is then left alone.
    return (status = sendShading(data)) ? sendObjectLayer(data) : status;
}

void NodeVolume::sendGridNames(MDataBlock& data)
{
    for (const GridName& grid : kGridNames) {
        const MString name = data.inputValue(grid.attribute).asString();
        // An empty field means the engine's own default name for that grid, not a grid without a
        // name. Clearing the field therefore brings the default back.
        const std::string text = name.length() > 0 ? name.asUTF8() : m_pVntNode->attrInfo(grid.to).defaultText;
        m_pVntNode->set(grid.to, text.c_str(), false);
    }
}

MStatus NodeVolume::sendShading(MDataBlock& data)
{
    if (const MStatus status = inputs(data).sendAll(); !status)
        return status;
    // A plain volume gets the medium and an SDF volume the material and the grid defaults. The
    // editor shows all of them for both types, so a value can be set and still have no effect.
    if (m_pVntNode->type() == Vantor::Type::Volume)
        return inputs(data).send({{m_Medium, Pin::Medium}});
    return inputs(data).send({{m_Material, Pin::Material},
                              {m_AbsorptionDefault, Attr::AbsorptionDefault},
                              {m_EmissionDefault, Attr::EmissionDefault},
                              {m_ScatterDefault, Attr::ScatterDefault},
                              {m_VelocityDefault, Attr::VelocityDefault}});
}

MStatus NodeVolume::sendObjectLayer(MDataBlock& data)
{
    // The layer is created on the first pass and found again at its pin on later ones, so a volume
    // keeps a single layer.
    ApiNode* layer = m_pVntNode->inputNode(Pin::ObjectLayer, false);
    if (!layer && !(layer = m_pVntNode->createInternal(Pin::ObjectLayer, Vantor::Type::ObjectLayer, true, true)))
        return reportError("Vantor: error creating VDB volume layer, node " + inQuotes(name()));
    const MStatus status = inputs(data).send({{m_BakingGroupTransform, Pin::Transform},
                                              {m_GenVisibilityAttr, Pin::GeneralVisibility},
                                              {m_CamVisibilityAttr, Pin::CameraVisibility},
                                              {m_ShadowVisibilityAttr, Pin::ShadowVisibility},
                                              {m_LayerId, Pin::LayerId},
                                              {m_BakingGroupId, Pin::BakingGroupId},
                                              {m_RandomSeed, Pin::RandomSeed},
                                              {m_RenderPassColor, Pin::LayerColor}},
                                             layer);
    // Runs even if a send failed, so the layer takes up what did arrive, and the caller still gets
    // the failed status.
    layer->evaluate();
    return status;
}

MStringArray NodeVolume::getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const
{
    // If the attribute can't be read, the file counts as a single one. The sequence mark needs
    // both the caller's wish and this switch.
    const bool isSequence = Plugs::valueOr(MPlug(thisMObject(), m_UseFrameExt), false);
    return FileNode::filesToArchive(MPlug(thisMObject(), m_File), shortName, unresolvedName,
                                    markSequence && isSequence);
}
