#include "nodes/base/InputSender.h"

#include "nodes/base/NodeVantor.h"
#include "nodes/base/Plugs.h"

#include <maya/MArrayDataHandle.h>
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MPlug.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

template <class Value>
void setPlain(ApiNode& target, const Destination& to, Value value)
{
    if (to.pin)
        target.setPinValue(*to.pin, value, true);
    else
        target.set(*to.attribute, value, false);
}

} // namespace

MStatus InputSender::sendAll(ApiNode* target)
{
    std::vector<Delivery> deliveries;
    for (const Input& input : m_Description.inputs) {
        if (input.destination)
            deliveries.push_back({&input, input.destination});
    }
    return deliver(std::move(deliveries), target ? *target : *m_Node.m_pVntNode);
}

MStatus InputSender::send(std::span<const Route> routes, ApiNode* target)
{
    std::vector<Delivery> deliveries;
    for (const Route& route : routes) {
        const Input* input = m_Description.find(route.input);
        if (!input || !route.to)
            return MS::kInvalidParameter;
        deliveries.push_back({input, route.to});
    }
    return deliver(std::move(deliveries), target ? *target : *m_Node.m_pVntNode);
}

MStatus InputSender::deliver(std::vector<Delivery> deliveries, ApiNode& target)
{
    std::erase_if(deliveries, [&](const Delivery& delivery) {
        return delivery.input->condition && !m_Data.inputValue(*delivery.input->condition).asBool();
    });

    MStatus status;
    for (const Delivery& delivery : deliveries) {
        if (delivery.input->kind == Input::Kind::Link && !(status = sendLink(delivery, target)))
            return status;
    }

    std::vector<PinDataPin> pins;
    std::vector<PinDataAttr> attributes;
    for (const Delivery& delivery : deliveries) {
        const auto& [input, to] = delivery;
        if (input->isSampled && to.pin)
            pins.push_back({*to.pin, *input->attribute, input->code});
        else if (input->isSampled)
            attributes.push_back({*to.attribute, *input->attribute, input->code});
        else if (input->kind == Input::Kind::List)
            status = sendList(*input, target);
        else if (input->kind != Input::Kind::Link)
            status = sendPlain(delivery, target);
        if (!status)
            return status;
    }

    // A failure leaves the pins as they were. An empty frame window is no fault: a refresh follows when there is one.
    m_Node.setPinAnimValues(pins, m_Data, &target);
    m_Node.setAttrAnimValues(attributes, m_Data, &target);
    return MS::kSuccess;
}

MStatus InputSender::sendLink(const Delivery& link, ApiNode& target)
{
    MStatus status;
    MDataHandle handle = m_Data.inputValue(*link.input->attribute, &status);
    if (!status)
        return status;
    const bool unlink = link.input->needsConnection && !Plugs::isFed(MPlug(m_Object, *link.input->attribute));
    m_Node.setPinValue(*link.to.pin, unlink ? nullptr : DataVantor::valid(handle.asPluginData()), &target);
    return status;
}

MStatus InputSender::sendPlain(const Delivery& value, ApiNode& target)
{
    MStatus status;
    MDataHandle handle = m_Data.inputValue(*value.input->attribute, &status);
    if (!status)
        return status;

    switch (value.input->kind) {
    case Input::Kind::Bool: setPlain(target, value.to, handle.asBool() != value.input->isNegated); break;
    case Input::Kind::Int: setPlain(target, value.to, handle.asInt()); break;
    case Input::Kind::Enum: setPlain(target, value.to, static_cast<int>(handle.asShort())); break;
    case Input::Kind::Float: setPlain(target, value.to, handle.asFloat()); break;
    case Input::Kind::String: setPlain(target, value.to, handle.asString().asChar()); break;
    default: return MS::kInvalidParameter;
    }
    return status;
}

// Sparse indices are packed, and an element whose connection was broken keeps its place. Its pin data still points at
// the former source's engine node, so only the connection can tell.
MStatus InputSender::sendList(const Input& list, ApiNode& target)
{
    MStatus status;
    MArrayDataHandle elements = m_Data.inputArrayValue(*list.attribute, &status);
    if (!status)
        return status;
    const unsigned count = elements.elementCount();
    target.set(list.listPins.count, static_cast<int>(count), true);

    const MPlug listPlug(m_Object, *list.attribute);
    unsigned pinIndex = list.listPins.firstIndex;
    for (unsigned i = 0; i < count; ++i, elements.next()) {
        MDataHandle element = elements.inputValue(&status);
        if (!status)
            return status;
        const MPlug elementPlug = listPlug.elementByLogicalIndex(elements.elementIndex());
        for (const MObject* child : list.children) {
            const DataVantor* data = DataVantor::valid(element.child(*child).asPluginData());
            const bool linked = data && Plugs::isFed(elementPlug.child(*child));
            target.connectToIx(pinIndex++, linked ? data->m_pNode : nullptr, true, false);
        }
    }
    return status;
}
