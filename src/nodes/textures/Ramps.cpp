/*
 * Implements the behaviour that the three ramp nodes share, and describes the attributes and
 * editor of each. When a node computes, its plain inputs are sent first, then its stop array is
 * padded, read and sent to the engine node. A change of the interpolation travels a separate way:
 * an attribute callback posts an idle event, which updates the hidden child that the gradient
 * widget draws from. Copying a node replaces its stops and marks the output dirty, so that the
 * next evaluation sends them.
 */
#include "nodes/textures/Ramps.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MFileIO.h>
#include <maya/MObjectHandle.h>

using namespace Vantor;

namespace {

// The node name stays a MEL variable, so the text is the same for every node:
// AEaddVntRampControl($nodeName + ".colorEntryList").
EditorRows rampRow(const char* procedure)
{
    return EditorRows::call(std::string(procedure) + "($nodeName + \".colorEntryList\")");
}

/// The MEL that points an editor's texture field, if that editor is open, at the stop that its widget has selected.
MString syncTextureField(const MString& list, const char* editorSuffix)
{
    const MString position = MString("vantorGradientTexturecolorEntryListSp") + editorSuffix;
    const MString texture = MString("vantorGradientTexturecolorEntryListTex") + editorSuffix;
    // The list is quoted twice, once as the callback's argument and once within the string for
    // eval. MEL parses that string only when both controls exist.
    return "if (`attrFieldSliderGrp -exists " + position + "` && `attrNavigationControlGrp -exists " + texture +
           "`) eval(" + melQuote("syncPositionCallback " + melQuote(list) + " " + position + " " + texture) + ");\n";
}

} // namespace

template <class Node, class Base>
std::vector<Input> RampNode<Node, Base>::stopInputs(int interpolation, MObject* texture)
{
    Input color = colorInput(m_ColorAttr, {"color", "ec", "RGB color"}, kNotSent, {0, 0, 0}).inert();
    // Colours can't be connected; where textures are allowed, they come in through the separate
    // texture child.
    color.flags.connectable = false;
    std::vector<Input> inputs = {
        floatInput(m_PositionAttr, {"position", "ep", "Position"}, kNotSent, {.min = 0, .max = 1}).inert(), color};
    // The widget takes the third child for the way a stop blends into the next.
    std::vector<const MObject*> children = {&m_PositionAttr, &m_ColorAttr, &m_DummyInterp};
    if (texture) {
        inputs.push_back(textureInput(*texture, {"Texture", "it", "Texture node"}, kNotSent).inert());
        children.push_back(texture);
    }
    // The hidden child has to start in step with the interpolation: 0 for Constant, 1 for Linear
    // or Cubic. showInterpolation later keeps it so by the same test.
    const int blends = interpolation != Interpolation::Constant;
    inputs.push_back(enumInput(m_DummyInterp, {"dummy", "d", "Dummy"}, kNotSent, {{"", 1}}, blends).hidden().inert());
    // The order in children decides the place within the compound, not the order in inputs. That
    // is why the texture, though pushed before the dummy above, is the fourth child and the dummy
    // the third.
    inputs.push_back(listInput(m_ColorEntryList, {"colorEntryList", "cel", "Color entry list"}, children, {}, true));
    return inputs;
}

// The initial value should equal the one given to stopInputs, or a new node's widget would draw a
// different kind of ramp from the one chosen.
template <class Node, class Base>
Input RampNode<Node, Base>::interpolationInput(int initial)
{
    const EnumFields kinds = {{"Constant", 1}, {"Linear", 2}, {"Cubic", 3}};
    return enumInput(m_GradInterp, {"GradInterp", "gi", "Interpolation"}, Pin::Interpolation, kinds, initial)
        .icon("ValInt");
}

template <class Node, class Base>
void RampNode<Node, Base>::postConstructor()
{
    Base::postConstructor();
    // In batch mode no callback is registered, so the hidden child isn't updated there.
    if (NodeVantorBase::m_bMayaBatchMode)
        return;
    MObject node = this->thisMObject();
    MStatus status;
    m_AttrChangedCallbackID = MNodeMessage::addAttributeChangedCallback(node, attrChangedCallback, this, &status);
    checked(status, MString("Vantor: error registering ") + Node::m_szWords + " texture instance callback: ");
}

template <class Node, class Base>
void RampNode<Node, Base>::setDefaultValues(const MObject* attribute, const MObject* source)
{
    Base::setDefaultValues(attribute, source);
    // Computing gives a new ramp its two stops. One that a file is importing would keep them beside its own.
    if (!NodeVantorSettings::isSceneBeingRead() && !MFileIO::isReadingFile())
        this->getOutNode();
}

// The copy has computed already, with the two stops of a new ramp. It keeps the engine node that it made then.
template <class Node, class Base>
void RampNode<Node, Base>::copyInternalData(MPxNode* source)
{
    // A source of another type has no such stop list, so nothing is copied from it, not even by
    // the base class.
    if (source->typeId() != this->typeId())
        return;
    MDataBlock data = this->forceCache();
    // The whole array is replaced, since merging would leave the copy's two default stops among
    // the copied ones.
    Node::stopList().copyFrom(source->thisMObject(), data);
    // Writing to the data block doesn't by itself make Maya compute again. Without this the engine
    // node would keep the stops sent earlier.
    Plugs::dirty(this->thisMObject(), this->getOutAttribute());
    Base::copyInternalData(source);
}

template <class Node, class Base>
MStatus RampNode<Node, Base>::sendInputs(MDataBlock& data)
{
    // Asking Node rather than this template lets a class add its texture child to the list.
    const StopList list = Node::stopList();
    std::vector<RampStop> stops;
    MStatus status;
    // Each step runs only if the one before succeeded, and the first failure is returned with no
    // stops sent. As addDefaults leaves at least two elements, read yields at least one stop,
    // which sendStops requires. Two elements at one position become that single stop. Colours are
    // held by RgbTexture nodes where stops can take textures, otherwise by FloatValue nodes.
    if ((status = this->inputs(data).sendAll()) && (status = list.addDefaults(data)) &&
        (status = list.read(this->thisMObject(), data, stops)))
        sendStops(*this->m_pVntNode, stops, list.texture ? Vantor::Type::RgbTexture : Vantor::Type::FloatValue);
    return status;
}

template <class Node, class Base>
void RampNode<Node, Base>::attrChangedCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug&, void*)
{
    constexpr int changes = MNodeMessage::kConnectionMade | MNodeMessage::kConnectionBroken |
                            MNodeMessage::kAttributeSet | MNodeMessage::kOtherPlugSet;
    // Connections count as well as plain edits, because either can change the value. Other
    // attributes are ignored, including the hidden child that the idle event writes, so that write
    // posts no further event.
    if (!(message & changes) || plug != m_GradInterp)
        return;
    // The node may be deleted before Maya is idle, so the event holds a handle and checks it. The
    // interpolation is read only when the event runs, which makes it the latest value after
    // several quick changes.
    m_IdleEvents.postOnce([node = MObjectHandle(plug.node())] {
        if (node.isValid())
            stopList().showInterpolation(node.object(), MPlug(node.object(), m_GradInterp).asShort());
    });
}

// The template's members are defined in this source file, so each ramp class needs its
// instantiation here. A new one without it would fail to link.
template class RampNode<NodeGradientTexture, TextureNode<NodeGradientTexture>>;
template class RampNode<NodeToonRampTexture>;
template class RampNode<NodeVolumeGradient>;

NodeDescription NodeGradientTexture::describe()
{
    // Both calls take Linear, which keeps the widget's first drawing in step with the
    // interpolation.
    NodeDescription gradient{
        .engineType = Vantor::Type::GradientTexture,
        .inputs = stopInputs(Interpolation::Linear, &m_Texture),
        .editor = {.rows = {m_Input, m_GradInterp, rampRow("AEaddVntRampControl")}, .storeButton = "Input"}};
    gradient.append({textureInput(m_Input, {"Input", "i", "Input texture"}, Pin::Input),
                     interpolationInput(Interpolation::Linear)});
    return gradient;
}

void NodeGradientTexture::copyInternalData(MPxNode* source)
{
    // The base method returns silently for a foreign type, so the test is repeated before the
    // texture plugs are reset.
    if (source->typeId() != id)
        return;
    RampNode::copyInternalData(source);
    // No stop may go on pointing at an engine node of the original's.
    const MPlug stops(thisMObject(), m_ColorEntryList);
    // Resetting comes after the base copy, so that nothing in it can bring the old values back.
    // Each existing element gets the default texture data.
    for (unsigned i = 0; i < stops.numElements(); ++i) {
        MPlug texture = stops.elementByPhysicalIndex(i).child(m_Texture);
        checked(DataTexture::kind.setPlugValue(texture, {}), "Vantor: error setting default texture attribute: ");
    }
}

// The widget announces no change of its selection, but reads the position of the stop that it selects.
bool NodeGradientTexture::getInternalValue(const MPlug& plug, MDataHandle& /*handle*/)
{
    // The comparison is with the attribute alone, so a read of any element's position matches.
    if (plug == m_PositionAttr) {
        const MString list = name() + ".colorEntryList";
        // The work waits for idle time because it runs MEL, while this method is called in the
        // middle of reading a plug. Both the "Hs" editor and the plain one are tried, and the MEL
        // skips whichever isn't open.
        runMelOnIdle(syncTextureField(list, "Hs") + syncTextureField(list, ""));
    }
    // False tells Maya that the value wasn't supplied here, so it takes the one in the data block.
    return false;
}

// Passes no texture child, so its stops carry plain colours only. Constant in both calls makes a
// new node start with hard steps.
NodeDescription NodeToonRampTexture::describe()
{
    NodeDescription toon{
        .engineType = Vantor::Type::ToonRamp,
        .output = output<DataToonTexture>(m_OutTex, {"outTex", "t", "Texture output"}),
        .inputs = stopInputs(Interpolation::Constant),
        .editor = {.rows = {m_GradInterp, rampRow("AEaddVntRampControlNoTex")}, .storeButton = "GradInterp"}};
    toon.append({interpolationInput(Interpolation::Constant)});
    return toon;
}

// Also without textures. The maximum grid value can't go below 0.001, which keeps it above zero.
NodeDescription NodeVolumeGradient::describe()
{
    NodeDescription volume{.engineType = Vantor::Type::VolumeRamp,
                           .output = output<DataMedium>(m_OutMedium, {"outMedium", "m", "Medium output"}),
                           .inputs = stopInputs(Interpolation::Linear),
                           .editor = {.swatch = Swatch::Vantor,
                                      .rows = {m_MaxValue, m_GradInterp, rampRow("AEaddVntRampControlNoTex")},
                                      .storeButton = "Input"}};
    volume.append({floatInput(m_MaxValue, {"MaxValue", "mv", "Max. grid value"}, Pin::MaxGridValue,
                              {.min = 0.001, .max = 1000000, .initial = 100}),
                   interpolationInput(Interpolation::Linear)});
    return volume;
}
