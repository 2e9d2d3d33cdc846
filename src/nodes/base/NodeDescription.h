// A node type as data. Shared code derives from it the Maya attributes, their defaults, the push to the engine and the
// Attribute Editor page; nodes/textures/ProceduralTextures.cpp shows the simplest use.
#pragma once

#include "nodes/base/EditorLayout.h"
#include "nodes/base/Input.h"

/// The attribute on which a node publishes its engine node.
struct Output {
    MObject* attribute = nullptr;
    const PinDataKind* dataKind = nullptr;
    /// Empty when a base class has made the attribute already.
    std::optional<AttributeNames> names;
};

template <class Data>
Output output(MObject& attribute, AttributeNames names)
{
    return {&attribute, &Data::kind, std::move(names)};
}

struct NodeDescription {
    Vantor::NodeType engineType = Vantor::Type::None;
    Output output;
    /// In the order in which the attributes are made.
    std::vector<Input> inputs;
    EditorLayout editor;
    /// A second output that the inputs affect, such as a material's outColor.
    const MObject* alsoAffects = nullptr;
    /// False for a node whose changes reach a running render through the render target's own compute.
    bool pushesChanges = true;

    /// Makes the attributes, going on after a failure, and defines the editor template.
    MStatus initialize(const char* typeName) const;

    /// See NodeVantorBase::setDefaultValues().
    void setDefaultValues(const MObject& node, const MObject* attribute, const MObject* source) const;

    const Input* find(const MObject& attribute) const;
    bool isListChild(const Input& input) const;

    /// For families that share runs of inputs.
    void append(const std::vector<Input>& more) { inputs.insert(inputs.end(), more.begin(), more.end()); }
};
