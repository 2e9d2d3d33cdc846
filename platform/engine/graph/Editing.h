// The edits that several calls of the public interface share. All but `destroyItem` need the lock.
#pragma once

#include "Engine.h"
#include "Node.h"

namespace engine {

/// Null, with an error logged, for an attribute that the item lacks.
const AttributeSpec* requireAttribute(const ApiCall& call, const Item& item, Vantor::AttributeId id);

/// Why the attribute can't take the value; empty when it can.
std::string whyRefused(const Item& item, const AttributeSpec& attribute, const Vantor::RawValue& value);

/// Checks the value, logs an error if it does not fit, and else stores it.
bool writeAttribute(const ApiCall& call, Item& item, Vantor::AttributeId id, const Vantor::RawValue& value);

void evaluateItem(Item& item);

/// Null for an unknown type, which is an error, and when a test asked for the creation to fail.
std::unique_ptr<Node> makeNode(const ApiCall& call, Vantor::NodeType type, bool configurePins);

/// Tells the observers and then destroys the item, if it still exists. The caller must not hold the lock.
void destroyItem(const Vantor::ApiItem* handle);

} // namespace engine
