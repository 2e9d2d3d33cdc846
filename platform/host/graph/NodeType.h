// A type of node: its attributes, which of them affect which, and how it computes. Derived types inherit all of it.
#pragma once

#include "graph/Attribute.h"
#include "graph/Plug.h"

#include <functional>

class MPxNode;

namespace host {

/// What a compute function works with.
struct Block {
    Node& node;
    Context context;

    /// Evaluates an attribute of this node. Any other plug is read with `plug.read(block.context)`.
    Value get(const std::string& path) const;
    MVector getVector(const std::string& path) const;
    /// Stores a result, in this context only, and marks it clean.
    void set(const Plug& plug, const Value& value) const;
    void setVector(const Plug& plug, const MVector& value) const;
};

class NodeType {
public:
    /// Answers false for a plug that it does not know, which is then offered to the base type.
    using Compute = std::function<bool(const Plug& plug, const Block& block)>;

    NodeType(std::string name, NodeType* base, MFn::Type apiType);

    /// Throws Error if one of its names is taken.
    Attribute& add(const AttributePtr& attribute);
    /// Makes `output` a computed attribute that `input` dirties. Parents stand for their children.
    void affects(const Attribute& input, const Attribute& output);
    /// By name. With no inputs the outputs are computed all the same.
    void affects(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs);

    // These include what is inherited and the extension attributes.
    Attribute* findAttribute(const std::string& name) const;
    bool has(const Attribute& attribute) const;
    std::vector<Attribute*> allAttributes() const;
    std::vector<const Attribute*> affectedBy(const Attribute& input) const;
    std::vector<const Attribute*> inputsOf(const Attribute& output) const;
    /// Whether exactly this attribute was declared as an output.
    bool computes(const Attribute& attribute) const;

    bool isA(const NodeType& other) const;
    bool isA(const std::string& typeName) const;
    bool hasFn(MFn::Type type) const;

    const std::string name;
    NodeType* const base;
    MFn::Type apiType;                   // the base's where MFn::kInvalid is given
    std::vector<MFn::Type> functionSets; // further kinds for which hasFn is true
    unsigned id = 0;
    std::string classification;
    bool isAbstract = false;
    std::string defaultName;       // "polySurfaceShape#"; the type name and a number if empty
    std::string defaultParentName; // of the transform made for a shape; "transform#" if empty

    // Behaviour. The hooks of the base types run too.
    Compute compute;
    /// Runs once the node has its name and parent, before the node-added message.
    std::function<void(Node&)> created;
    /// Adds plugs, of any node, that go dirty with `plug` beyond what affects() declares.
    std::function<void(const Plug& plug, std::vector<Plug>& dependents)> dependents;
    /// Copies what a node keeps outside its plugs to its duplicate.
    std::function<void(const Node& original, Node& copy)> copied;

    // Of a plug-in's type.
    std::string plugin;
    void* (*creator)() = nullptr;

    AttributeTable attributes;
    AttributeTable extensions;

private:
    using Relation = std::unordered_map<const Attribute*, std::vector<const Attribute*>>;
    std::vector<const Attribute*> related(Relation NodeType::*relation, const Attribute& attribute) const;

    Relation m_outputsOf, m_inputsOf;
};

/// The registered types. "node", the root with the attributes message, caching and nodeState, is always there.
class NodeTypes {
public:
    NodeTypes();

    /// Throws Error if the name is taken or the base is unknown.
    NodeType& add(const std::string& name, const std::string& base = "node", MFn::Type apiType = MFn::kInvalid);
    void remove(const NodeType& type);
    NodeType* find(const std::string& name) const;
    NodeType* findById(unsigned id) const;
    /// In the order of registration.
    const std::vector<NodeType*>& all() const { return m_ordered; }

private:
    std::vector<std::unique_ptr<NodeType>> m_owned; // removed types stay, for the dead nodes that point to them
    std::vector<NodeType*> m_ordered;
    std::unordered_map<std::string, NodeType*> m_byName;
};

} // namespace host
