/*
 * Gives all material classes one shared set of attributes and keeps a running render in step with
 * edits to them. The attributes are created once and then added to each class in turn, so the base
 * has to be initialised before any material class. On an interactive node, a dirty callback posts
 * a single refresh for idle time, and a second callback has objects translated again when a
 * virtual set changes. Computation is split between the colour output and the described node's own
 * outputs.
 */
#include "nodes/materials/NodeMaterial.h"

#include "core/PinData.h"
#include "core/Plugin.h"
#include "core/Report.h"
#include "render/RenderManager.h"
#include "translators/base/HierarchyChanges.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MNodeMessage.h>
#include <maya/MObjectHandle.h>
#include <vantor/ApiChangeManager.h>

namespace {

using Material = NodeMaterial;

// Kept apart from the other names because both the creation of the output and the later adding of
// it need them.
const AttributeNames kOutputNames{"outMaterial", "m", "Material output"};

// Builds the list anew on each call, but the entries point at the same static MObjects. The first
// call serves to create the attributes, later ones to add them. None is sent to the engine.
std::vector<Input> commonInputs()
{
    const EnumFields virtualTypes = {
        {"None", Material::None}, {"Random", Material::Random}, {"Round-robin", Material::RoundRobin}};
    // Takes the factory itself, intInput or floatInput, so that whole and fractional settings
    // share one recipe: from 0 to the given maximum, and not keyable.
    const auto setting = [](auto number, MObject& attribute, const AttributeNames& names, double max) -> Input {
        return number(attribute, names, kNotSent, Range{.min = 0, .max = max}).keyable(false).inert();
    };
    return {
        messageInput(Material::m_VirtMat, {"virtualMaterial", "vMat", "Virtual material"}).storable(false).inert(),
        enumInput(Material::m_VirtMatType, {"virtualMaterialType", "vMt", "Virtual material type"}, kNotSent,
                  virtualTypes, Material::None)
            .hidden()
            .inert(),
        setting(intInput, Material::m_VirtMatWeight, {"virtualMaterialWeight", "vMw", "Virtual material weight"},
                kIntMax),
        boolInput(Material::m_VirtMatNonPermanent,
                  {"virtualMaterialNonPermanent", "vMnp", "Non-permanent object material"}, kNotSent, false)
            .keyable(false)
            .inert(),
        setting(floatInput, Material::m_PreviewTexShininess, {"vntVpShininess", "oVpSh", "Shininess (VP2.0 only)"}, 8),
        setting(intInput, Material::m_PreviewTexResolution, {"vntVpTexRes", "oVpTr", "Textures resolution (px)"}, 1024),
        setting(floatInput, Material::m_PreviewTexSize, {"vntVpPreviewSize", "oVpPwSz", "Preview plane size (m)"}, 20),
        setting(intInput, Material::m_PreviewTexSpp, {"vntVpTexSpp", "oVpTs", "Textures quality (spp)"}, 128),
        boolInput(Material::m_DummyAttr, {"Dummy", "dummy", "Dummy"}, kNotSent, false)
            .keyable(false)
            .storable(false)
            .hidden(),
    };
}

// Only creates the attributes; no class has them yet. The output comes first because the inputs
// name it as what they affect. A failure doesn't stop the loop, but it makes the result a failure.
MStatus createCommonAttributes()
{
    Material::m_OutMat = NodeAttributes::createTypedOutAttribute(kOutputNames, MTypeId(DataMaterial::kind.id));
    bool complete = !Material::m_OutMat.isNull();
    for (const Input& input : commonInputs()) {
        *input.attribute = input.create(input, {.affects = input.affectsOutput ? Material::m_OutMat : MObject()});
        complete = complete && !input.attribute->isNull();
    }
    return complete ? MS::kSuccess : MS::kFailure;
}

// Adds to whichever class Maya is initialising at the moment. The words serve the error message
// alone: "outMaterial" is reported with its long and short name in quotes, the dummy attribute
// just as dummy.
bool addCommonAttribute(const MObject& attribute, const AttributeNames& names)
{
    const MString words = attribute == Material::m_DummyAttr
                              ? MString("dummy")
                              : inQuotes(names.longName) + " (" + inQuotes(names.shortName) + ")";
    return checked(MPxNode::addAttribute(attribute), MString("Vantor: Error adding ") + words + " attribute: ");
}

// Which member of a virtual set an object gets is chosen when the object is translated, so the objects that use the
// set are translated again when it changes.
void virtualSetCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& /*otherPlug*/, void*)
{
    // The message is a set of bits, so each kind is tested with a mask. A changed value counts for
    // the type, weight and permanence settings, a made or broken connection only for the link
    // between materials.
    const MObject attribute = plug.attribute();
    const bool isSetting = (message & MNodeMessage::kAttributeSet) != 0 &&
                           (attribute == Material::m_VirtMatType || attribute == Material::m_VirtMatWeight ||
                            attribute == Material::m_VirtMatNonPermanent);
    const bool isLink = (message & (MNodeMessage::kConnectionMade | MNodeMessage::kConnectionBroken)) != 0 &&
                        attribute == Material::m_VirtMat;
    if ((isSetting || isLink) && !TranslatorBase::m_cIgnoreNodeDirtyCallback)
        HierarchyChanges::virtualSetChanged(plug.node());
}

} // namespace

// The null output tells the first call, which creates, from later ones, which add. If a material
// class came first, it would get no common attributes, because its call would be spent on creating
// them.
MStatus NodeMaterial::initialize()
{
    if (m_OutMat.isNull())
        return createCommonAttributes();

    const auto add = [](const Input& input) { return addCommonAttribute(*input.attribute, input.names); };
    // Stops at the first attribute that can't be added.
    const bool added = addCommonAttribute(m_OutMat, kOutputNames) && std::ranges::all_of(commonInputs(), add);
    return added ? MS::kSuccess : MS::kFailure;
}

void NodeMaterial::completeDescription(NodeDescription& description)
{
    description.output = {.attribute = &m_OutMat, .dataKind = &DataMaterial::kind};
    // Edits have to dirty the colour output as well as the material, or what shows that colour
    // would keep the old one.
    description.alsoAffects = &outColor;

    // A material's store button stands below the frame instead of in it.
    EditorLayout& editor = description.editor;
    // The exchange empties the field while reading it, so the button isn't laid out a second time
    // inside the frame. Rows that already stood after the frame stay, below the button.
    if (const char* attribute = std::exchange(editor.storeButton, nullptr))
        editor.afterFrame = {storeButtonRow(attribute), editor.afterFrame};
    // The two virtual attributes have rows of their own in commonFrames; the others come from
    // Maya's hardware shader base and would otherwise turn up as extra rows.
    editor.suppressed.insert(editor.suppressed.end(),
                             {"virtualMaterial", "virtualMaterialType", "outColor", "outGlowColor", "outMatteOpacity",
                              "outTransparency", "enableHwShading", "varyingParameters", "uniformParameters"});
}

EditorRows NodeMaterial::commonFrames(const char* virtualTypeIcon)
{
    return {
        frame("Virtual material", Frame::Collapsed,
              {valueRow("ValInt", "virtualMaterialWeight"), valueRow("ValBool", "virtualMaterialNonPermanent"),
               valueRow(virtualTypeIcon, "vMt"),
               customRow("AEcreateVirtualMaterialList", "AEeditVirtualMaterialList", {"virtualMaterial"})}),
        frame("Maya viewport", Frame::Collapsed,
              {valueRow("ValInt", "vntVpTexRes"), valueRow("ValFloat", "vntVpPreviewSize"),
               valueRow("ValInt", "vntVpTexSpp"), valueRow("ValFloat", "vntVpShininess")}),
    };
}

// Replaces any rows that the description already had.
NodeDescription NodeMaterial::withStandardPage(NodeDescription description, const char* virtualTypeIcon)
{
    description.editor.rows = {visibleInputRows(description), commonFrames(virtualTypeIcon)};
    return description;
}

// Registers here and not in a constructor, because thisMObject isn't valid until Maya has attached
// the node. Batch mode has no interactive edits to follow, so it goes without callbacks.
void NodeMaterial::postConstructor()
{
    DescribedNode::postConstructor();
    if (isBatchMode())
        return;
    MStatus status;
    MObject node = thisMObject();
    m_MatNodeDirtyCallbackID = MNodeMessage::addNodeDirtyCallback(node, matNodeDirtyCallback, this, &status);
    if (!checked(status, "Error registering Vantor material callback: "))
        return;
    m_VirtualSetCallbackID = MNodeMessage::addAttributeChangedCallback(node, virtualSetCallback, nullptr, &status);
    checked(status, "Error registering Vantor material callback: ");
}

// Callbacks left registered would have Maya call into code that is no longer loaded.
void NodeMaterial::beforePluginUnloadCallback()
{
    m_MatNodeDirtyCallbackID.remove();
    m_VirtualSetCallbackID.remove();
}

// Nothing downstream of a material computes by itself, so a burst of edits is followed by one pull at idle time.
void NodeMaterial::matNodeDirtyCallback(MObject& node, void* self)
{
    auto* material = static_cast<NodeMaterial*>(self);
    // The handle is captured beside the pointer because the node can be deleted between the edit
    // and the idle event. The pointer is used only once the handle is found valid.
    material->m_Refresh.postOnce([material, handle = MObjectHandle(node)] {
        if (handle.isValid()) // a deleted node lives on in the undo queue
            material->idleEventCallback();
    });
}

// The order matters: the node brings its engine counterpart up to date first, and then a running
// render is told to take up the changes.
void NodeMaterial::idleEventCallback()
{
    refreshVntNode();
    if (RenderManager::isRendering())
        Vantor::ApiChangeManager::update();
}

MStatus NodeMaterial::compute(const MPlug& plug, MDataBlock& data)
{
    // Maya may ask for a single channel, such as outColorR, whose parent is then the colour. Both
    // cases compute the whole colour.
    const bool isColor = plug == outColor || (plug.isChild() && plug.parent() == outColor);
    MStatus status;
    // Only the status is wanted here. For other plugs it keeps its initial success.
    if (plug == m_OutMat)
        data.outputValue(m_OutMat, &status);
    if (!status)
        return reportError("", status);

    status = isColor ? computeOutColor(data) : DescribedNode::compute(plug, data);
    // Marked clean only after success, so a failed computation doesn't clear it.
    if (status)
        data.setClean(m_DummyAttr);
    return status;
}

// Legal when both ends are "virtualMaterial" or neither is. Chaining two materials passes, as does
// "outMaterial" into an ordinary input, but "outMaterial" into "virtualMaterial" gives false ==
// true and is refused.
MStatus NodeMaterial::legalConnection(const MPlug& plug, const MPlug& otherPlug, bool /*asSource*/, bool& isLegal) const
{
    isLegal = (plug == m_VirtMat) == (otherPlug == m_VirtMat);
    return MS::kSuccess;
}
