/*
 * Translates between the plug-in side's MObject, MPlug and MDGContext and the host's own objects,
 * plugs, contexts and values. Conversions to host nodes, attributes and plugs check what they are
 * given and yield null if it does not match; use of a deleted node is reported as well. Matrices
 * are copied in both directions, so that an edit on one side does not reach the other.
 */
#include "graph/Api.h"

namespace host {

struct PlugAccess {
    static MPlug make(const Plug& plug)
    {
        MPlug result;
        result.m_node = toMObject(plug.node);
        result.m_attribute = toMObject(plug.attribute);
        result.m_indices = plug.indices;
        return result;
    }

    static Plug resolve(const MPlug& plug)
    {
        const Plug result{toNode(plug.m_node), toAttribute(plug.m_attribute), plug.m_indices};
        // An MPlug can outlive its attribute's place on the node, so the node is asked at each
        // conversion.
        return result && result.node->has(*result.attribute) ? result : Plug{};
    }
};

MObject toMObject(const Object* object)
{
    // shared_from_this needs an object that a shared_ptr already owns.
    return object ? MObject(std::const_pointer_cast<Object>(object->shared_from_this())) : MObject();
}

Node* toNode(const MObject& object)
{
    Node* node = dynamic_cast<Node*>(object.hostObject().get());
    // Null or another kind of object returns null quietly; only a dead node goes on to be
    // reported.
    if (!node || node->alive())
        return node;
    violation("The deleted node '" + node->name() + "' was used.");
    return nullptr;
}

Attribute* toAttribute(const MObject& object)
{
    return dynamic_cast<Attribute*>(object.hostObject().get());
}

MPlug toMPlug(const Plug& plug)
{
    return plug ? PlugAccess::make(plug) : MPlug();
}

Plug toPlug(const MPlug& plug)
{
    return PlugAccess::resolve(plug);
}

Context toContext(const MDGContext& context)
{
    MTime time;
    return context.getTime(time) ? Context(time) : Context();
}

MObject toDataObject(const Value& value)
{
    if (value.isString())
        return MObject(makeData(MFn::kStringData, value.toString()));
    if (value.content<MMatrix>()) // a copy, because MFnMatrixData can change it
        return MObject(Value(value.toMatrix()).data());
    const DataPtr data = value.data();
    return data && data->alive() ? MObject(data) : MObject();
}

Value fromDataObject(const MObject& object)
{
    const Value value = std::dynamic_pointer_cast<Data>(object.hostObject());
    if (value.content<MMatrix>())
        return value.toMatrix();
    const auto* text = value.content<std::string>();
    return text ? Value(*text) : value;
}

} // namespace host
