/*
 * Brings plugs up to date on demand, and reads and writes their values in a given context. Reading
 * a leaf either copies the value of its driver or, if the plug is dirty, has the node compute it;
 * the node writes its results back through Block, which also marks them clean. Outside the normal
 * context, values and moments of cleaning live in the store of that evaluation, on top of the
 * normal state. A stack of visits shared by all evaluations ends cycles.
 */
#include "graph/Evaluation.h"

#include "graph/Api.h"
#include "graph/PlugStore.h"
#include "graph/PluginData.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>
#include <maya/MNodeMessage.h>
#include <maya/MPxNode.h>

namespace host {
namespace {

/// Marks a plug as being evaluated. A plug met again on the way, in a cycle, keeps the value that it has.
class Visit {
public:
    // The time is part of the entry, so meeting the same plug again at another time does not count
    // as a cycle. Beyond the depth limit the plug is not entered either, which ends the recursion
    // with a warning.
    Visit(const Plug& plug, const Context& context)
    {
        const Entry entry{plug, context.time()};
        if (s_stack.size() >= kDeepest)
            display(control::Severity::Warning, "The inputs of '" + plug.name() + "' are nested too deeply.");
        else if ((m_entered = std::find(s_stack.begin(), s_stack.end(), entry) == s_stack.end()))
            s_stack.push_back(entry);
    }

    ~Visit()
    {
        if (m_entered)
            s_stack.pop_back();
    }

    explicit operator bool() const { return m_entered; }

private:
    using Entry = std::pair<Plug, std::optional<MTime>>;
    static constexpr std::size_t kDeepest = 1500;
    static inline std::vector<Entry> s_stack;
    bool m_entered = false;
};

// The user node is asked first, then the types from the most derived to the base. Only
// kUnknownParameter from the user node passes the question on; a failure ends the search.
MStatus offerToNode(const Plug& plug, const Context& context)
{
    const Block block{*plug.node, context};
    if (MPxNode* userNode = plug.node->userNode()) {
        MDataBlock data(block);
        const MStatus status = userNode->compute(toMPlug(plug), data);
        if (status != MStatus::kUnknownParameter)
            return status;
    }
    for (const NodeType* type = &plug.node->type(); type; type = type->base)
        if (type->compute && type->compute(plug, block))
            return MStatus::kSuccess;
    return MStatus::kUnknownParameter;
}

/// A node that does not know a child or an element is asked for the whole.
MStatus compute(const Plug& plug, const Context& context)
{
    const Visit visit(plug, context);
    // Not kUnknownParameter: that would let pullLeaf mark the plug clean although nothing was
    // computed.
    if (!visit)
        return MStatus::kFailure;
    const MStatus status = offerToNode(plug, context);
    if (status == MStatus::kUnknownParameter)
        return isDirty(plug.up(), context) ? compute(plug.up(), context) : status;
    if (status && context.isNormal())
        notifyChanged(MNodeMessage::kAttributeEval, plug);
    return status;
}

bool isLeaf(const Plug& plug)
{
    return !plug.isArray() && plug.attribute->children.empty();
}

/// Brings a leaf up to date. Connections are read through, so only computed plugs are ever dirty.
void pullLeaf(const Plug& plug, const Context& context)
{
    if (const Plug driver = plug.driver()) {
        // An overriding value stands until a change upstream clears the flag. Other contexts still
        // read the driver.
        if (const PlugState* state = findState(plug); state && state->overridesCurve && context.isNormal())
            return;
        if (const Visit visit{plug, context})
            poke(plug, context, transferred(driver.read(context), *driver.attribute, *plug.attribute));
    } else if (isDirty(plug, context) && compute(plug, context) == MStatus::kUnknownParameter) {
        // Nobody computes this plug, so its value stands, and a cached one is not asked for again
        // until the next change. A failure leaves it dirty.
        setClean(plug, context);
    }
}

} // namespace

Value peek(const Plug& plug, const Context& context)
{
    if (!plug)
        return {};
    const PlugState* own = context.isNormal() ? findState(plug) : context.evaluation()->store.find(plug);
    if (own && own->value)
        return *own->value;
    // Outside the normal context a plug without a value of its own shows the normal one, and only
    // that falls back to the default.
    const Value inherited = context.isNormal() ? plug.attribute->defaultValue : plug.stored();
    // Plug-in data can be changed in place, which must reach neither other nodes nor the current time.
    if (pluginDataOf(inherited))
        return *(stateOf(plug, context).value = unshared(inherited));
    return inherited;
}

bool poke(const Plug& plug, const Context& context, const Value& value)
{
    const auto coerced = plug && plug.node->alive() && !plug.isArray() ? plug.attribute->coerce(value) : std::nullopt;
    if (!coerced)
        return false;
    createElements(plug);
    stateOf(plug, context).value = coerced;
    return true;
}

bool isDirty(const Plug& plug, const Context& context)
{
    // Compares the latest moments along the path to the root, so marking a parent dirty or clean
    // covers what lies below it. A computed attribute counts as dirtied at moment 1, hence dirty
    // until first cleaned. Dirtied at 7 and cleaned at 9 is clean; if a parent is then dirtied at
    // 12, it is dirty again.
    std::uint64_t dirtied = 0, cleaned = 0;
    for (Plug step = plug; step; step = step.up()) {
        const PlugState* state = findState(step);
        dirtied =
            std::max({dirtied, state ? state->dirtied : 0, std::uint64_t{step.node->type().computes(*step.attribute)}});
        // Dirtying is read from the normal state in every context; only the moment of cleaning
        // belongs to the evaluation.
        if (!context.isNormal())
            state = context.evaluation()->store.find(step);
        cleaned = std::max(cleaned, state ? state->cleaned : 0);
    }
    return dirtied > cleaned || (dirtied > 0 && !plug.attribute->cached);
}

void setClean(const Plug& plug, const Context& context)
{
    if (plug && plug.node->alive())
        stateOf(plug, context).cleaned = nextMoment();
}

Value transferred(const Value& value, const Attribute& source, const Attribute& destination)
{
    // Converts only if exactly one side has a unit: with degrees as the UI unit, an angle of pi
    // drives a plain number as 180, and a plain 180 drives an angle as pi. Time passes unchanged.
    if (!source.isNumber() || !destination.isNumber() ||
        (source.unit == Unit::None) == (destination.unit == Unit::None))
        return value;
    const double number = value.toDouble();
    if (source.unit == Unit::Angle)
        return MAngle::internalToUI(number);
    if (source.unit == Unit::Distance)
        return MDistance::internalToUI(number);
    if (destination.unit == Unit::Angle)
        return MAngle::uiToInternal(number);
    return destination.unit == Unit::Distance ? MDistance::uiToInternal(number) : value;
}

Value Plug::read(const Context& context) const
{
    if (!*this || !node->alive() || !isLeaf(*this))
        return {};
    pullLeaf(*this, context);
    if (const auto internal = getInternalValue(*this, context))
        return *internal;
    return peek(*this, context);
}

MVector Plug::readVector(const Context& context) const
{
    evaluate(context);
    return {peek(child(0), context).toDouble(), peek(child(1), context).toDouble(), peek(child(2), context).toDouble()};
}

void Plug::evaluate(const Context& context) const
{
    if (!*this || !node->alive())
        return;
    if (isLeaf(*this))
        return pullLeaf(*this, context);
    if (const Plug from = driver()) {
        if (const Visit visit{*this, context})
            from.evaluate(context);
    } else if (host::isDirty(*this, context)) {
        const MStatus status = compute(*this, context);
        // A node that does not know the whole may still compute its parts, so only a real failure
        // stops the descent.
        if (!status && status != MStatus::kUnknownParameter)
            return;
    }
    for (const Plug& below : plugsBelow(*this))
        below.evaluate(context);
}

Value Plug::stored() const
{
    return peek(*this, {});
}

bool Plug::isDirty() const
{
    return host::isDirty(*this, {});
}

Value Block::get(const std::string& path) const
{
    return node.plug(path).read(context);
}

MVector Block::getVector(const std::string& path) const
{
    return node.plug(path).readVector(context);
}

void Block::set(const Plug& plug, const Value& value) const
{
    if (!poke(plug, context, value))
        violation("A value of the wrong type was computed for '" + plug.name() + "'.");
    // Marked clean even if the value was refused; otherwise each read would compute it again.
    setClean(plug, context);
}

void Block::setVector(const Plug& plug, const MVector& value) const
{
    const double components[] = {value.x, value.y, value.z};
    for (std::size_t i = 0; i < std::size(components) && plug.child(i); ++i)
        set(plug.child(i), components[i]);
    // The children's own moments do not count for the parent, because isDirty looks only upwards.
    setClean(plug, context);
}

} // namespace host
