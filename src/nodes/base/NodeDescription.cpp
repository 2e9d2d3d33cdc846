/*
 * Turns a node's table of inputs into Maya attributes, an editor template and default pin data.
 * initialize() stores each new attribute through the pointer in its table entry, and the other
 * methods later recognise an input by it. The output therefore has to exist before the inputs,
 * which name it as what they affect.
 */
#include "nodes/base/NodeDescription.h"

#include "core/Mel.h"
#include "core/PinData.h"
#include "core/Resources.h"
#include "nodes/base/FileNode.h"

#include <maya/MFnAttribute.h>
#include <maya/MPxNode.h>

#include <algorithm>

MStatus NodeDescription::initialize(const char* typeName) const
{
    if (output.names)
        *output.attribute = NodeAttributes::createTypedOutAttribute(*output.names, MTypeId(output.dataKind->id));
    bool complete = !output.attribute->isNull();

    for (const Input& input : inputs) {
        *input.attribute =
            input.create(input, {.affects = input.affectsOutput ? *output.attribute : MObject::kNullObj});
        // A failed input only lowers the final status, and is kept away from attributeAffects(),
        // which needs two real attributes.
        if (input.attribute->isNull())
            complete = false;
        else if (alsoAffects && input.affectsOthers)
            MPxNode::attributeAffects(*input.attribute, *alsoAffects);
    }

    // The resource script runs only if the template was defined, because || stops at the first
    // failure.
    if (!runMel(editorTemplateScript(*this, typeName).c_str()) || (editor.script && !runResourceScript(editor.script)))
        complete = false;
    for (const Input& input : inputs) {
        if (!input.attribute->isNull() && MFnAttribute(*input.attribute).isUsedAsFilename())
            FileNode::registerWithPathEditor(typeName, input.names.longName);
    }
    return complete ? MS::kSuccess : MS::kFailure;
}

void NodeDescription::setDefaultValues(const MObject& node, const MObject* attribute, const MObject* source) const
{
    const bool all = !attribute || attribute->isNull();
    for (const Input& input : inputs) {
        // A list's child is skipped even when `attribute` names it.
        if (!input.defaultValue || !(all || *input.attribute == *attribute) || isListChild(input))
            continue;
        if (input.dataKind->id == DataTexture::kind.id)
            DataTexture::setPlugDefaultValue(node, *input.attribute, *input.defaultValue, source);
        else
            input.dataKind->setPlugDefaultValue(node, *input.attribute);
    }
}

const Input* NodeDescription::find(const MObject& attribute) const
{
    // The result points into `inputs`, so it is valid only until that vector changes.
    const auto found = std::ranges::find_if(inputs, [&](const Input& input) { return *input.attribute == attribute; });
    return found == inputs.end() ? nullptr : &*found;
}

bool NodeDescription::isListChild(const Input& input) const
{
    // Compares the addresses of the attribute variables, not the objects in them.
    return std::ranges::any_of(inputs, [&](const Input& list) {
        return std::ranges::find(list.children, input.attribute) != list.children.end();
    });
}
