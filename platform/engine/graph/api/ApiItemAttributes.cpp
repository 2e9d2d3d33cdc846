/*
 * Implements the attribute calls of an item. Reads go through `findValue`, which looks up the item
 * and the attribute, and those that need a certain type also through `readableValue`, which
 * returns a `Value` without a type on failure. Such a value has no elements, so callers can use it
 * without a check of their own.
 */
#include <vantor/ApiItem.h>

#include "graph/Editing.h"

using namespace engine;

namespace Vantor {
namespace {

/// Null, with an error logged, unless the item lives and has the attribute.
const Value* findValue(const ApiCall& call, const ApiItem* handle, AttributeId id)
{
    const Item* item = call.item(handle);
    return item && requireAttribute(call, *item, id) ? &item->attribute(id) : nullptr;
}

/// A value without a type, with an error logged, unless the attribute can be read as `type`.
Value readableValue(const ApiCall& call, const ApiItem* handle, AttributeId id, AttributeType type, bool wholeElements)
{
    const Value* value = findValue(call, handle, id);
    if (!value)
        return {};
    // Whole elements are handed out as they are stored, so their size must match exactly. A float3
    // can be read as a single float, but not shared as floats, since 12 bytes aren't 4. Single
    // reads convert, but refuse arrays.
    const bool shapeFits = wholeElements ? layoutOf(value->type()).bytes == layoutOf(type).bytes : !value->isArray();
    if (shapeFits && isConvertible(value->type(), type))
        return *value;
    // The item is sure to be found here, as `findValue` has just found it.
    call.error("attribute " + std::to_string(id) + " of " + findItem(handle)->describe() + " can't be read as " +
               layoutOf(type).name);
    return {};
}

} // namespace

bool ApiItem::hasAttr(AttributeId id) const
{
    const ApiCall call;
    const Item* item = call.item(this);
    // Searches the descriptions directly, so that asking for an absent attribute isn't an error,
    // as it is in `attrInfo`.
    return item && findAttributeSpec(item->attributeSpecs(), id);
}

ApiAttributeInfo ApiItem::attrInfo(AttributeId id) const
{
    const ApiCall call;
    const Item* item = call.item(this);
    const AttributeSpec* spec = item ? requireAttribute(call, *item, id) : nullptr;
    return spec ? ApiAttributeInfo{spec->id, spec->type, spec->isArray, spec->defaultText} : ApiAttributeInfo{};
}

bool ApiItem::isAnimated(AttributeId id) const
{
    return !sampleTimes(id).empty();
}

std::vector<float> ApiItem::sampleTimes(AttributeId id) const
{
    const ApiCall call;
    const Value* value = findValue(call, this, id);
    return value ? std::vector(value->times().begin(), value->times().end()) : std::vector<float>();
}

void ApiItem::write(AttributeId id, const RawValue& value, bool evaluate)
{
    const ApiCall call;
    Item* item = call.item(this);
    // A write that reports false is not followed by an evaluation.
    if (item && writeAttribute(call, *item, id, value) && evaluate)
        evaluateItem(*item);
}

void ApiItem::clearAnim(AttributeId id)
{
    const ApiCall call;
    if (const Value* value = findValue(call, this, id); value && value->isAnimated())
        findItem(this)->setAttribute(id, value->firstSample());
}

void ApiItem::read(AttributeId id, AttributeType type, void* value) const
{
    const ApiCall call;
    // On failure `value` keeps what the caller put there.
    readableValue(call, this, id, type, false).read({}, type, value);
}

std::string ApiItem::getString(AttributeId id) const
{
    const ApiCall call;
    return readableValue(call, this, id, AttrType::String, false).text();
}

std::vector<std::string> ApiItem::getStrings(AttributeId id) const
{
    const ApiCall call;
    // File names pass too, since they have the same scalar and size as strings. A single string
    // gives a vector of one.
    const Value value = readableValue(call, this, id, AttrType::String, true);
    return {value.texts().begin(), value.texts().end()};
}

std::shared_ptr<const void> ApiItem::share(AttributeId id, AttributeType type, std::size_t& bytes) const
{
    const ApiCall call;
    const auto value = std::make_shared<const Value>(readableValue(call, this, id, type, true));
    bytes = value->bytes().size();
    // The pointer aims at the elements but owns the `Value`, so the data stays readable after the
    // attribute has changed. On failure it is null and `bytes` is 0.
    return {value, value->bytes().data()};
}

} // namespace Vantor
