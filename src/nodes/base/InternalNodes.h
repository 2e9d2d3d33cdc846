// Engine nodes that a pin owns. A linked node of the same type is another Maya node's, and never ours to overwrite.
#pragma once

#include <vantor/ApiNode.h>

/// The node of that type that the pin owns, made in place of anything else. Null when it can't be made.
inline Vantor::ApiNode* requireInternal(Vantor::ApiNode& owner, Vantor::PinRef pin, Vantor::NodeType type)
{
    Vantor::ApiNode* node = owner.inputNode(pin);
    return node && node->type() == type && node->pinOwned() ? node : owner.createInternal(pin, type);
}
