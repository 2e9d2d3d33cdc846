// Sends described inputs to an engine node during a compute: links first, then plain values, lists, and last all
// sampled numbers in one pass over the frame window.
#pragma once

#include "nodes/base/NodeDescription.h"

#include <span>

class MDataBlock;
class NodeVantorBase;
namespace Vantor {
class ApiNode;
}

/// Sends an input somewhere that its description does not name: to a pin that depends on the engine node's type, say.
struct Route {
    const MObject& input;
    Destination to;
};

class InputSender {
public:
    InputSender(NodeVantorBase& node, const MObject& object, const NodeDescription& description, MDataBlock& data)
        : m_Node(node), m_Object(object), m_Description(description), m_Data(data)
    {
    }

    /// Every input that has a destination. A null `target` means the node's own engine node.
    MStatus sendAll(Vantor::ApiNode* target = nullptr);
    MStatus send(std::span<const Route> routes, Vantor::ApiNode* target = nullptr);
    MStatus send(std::initializer_list<Route> routes, Vantor::ApiNode* target = nullptr)
    {
        return send(std::span(routes.begin(), routes.size()), target);
    }

private:
    struct Delivery {
        const Input* input;
        Destination to;
    };

    MStatus deliver(std::vector<Delivery> deliveries, Vantor::ApiNode& target);
    MStatus sendLink(const Delivery& link, Vantor::ApiNode& target);
    MStatus sendPlain(const Delivery& value, Vantor::ApiNode& target);
    MStatus sendList(const Input& list, Vantor::ApiNode& target);

    NodeVantorBase& m_Node;
    MObject m_Object;
    const NodeDescription& m_Description;
    MDataBlock& m_Data;
};
