/*
 * Gives plug-in code typed reading and writing of one plug's value through MDataHandle. Reads pass
 * through valueOf to Handle::get, and writes reach Handle::set, either straight on the plug or
 * child by child for pairs and triples. A Handle is live when its copy field is empty, so it works
 * on the graph itself, and detached when copy holds a snapshot, so edits stay there. The internal
 * value functions use detached handles to trade values with a node's own code. An empty handle
 * reads as a default value and ignores plain writes, while the setters that return a status report
 * failure.
 */
#include "graph/AttributeBuilder.h"
#include "graph/Evaluation.h"
#include "graph/PlugStore.h"
#include "graph/PluginData.h"
#include "graph/api/Handle.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>
#include <maya/MPxData.h>
#include <maya/MPxNode.h>

namespace host {
namespace {

using HandlePtr = std::shared_ptr<Handle>;

const Attribute* attributeOf(const HandlePtr& handle)
{
    return handle ? handle->plug.attribute : nullptr;
}

Value valueOf(const HandlePtr& handle)
{
    return handle ? handle->get(handle->plug) : Value();
}

// A value that is not a number is reported but still returned, so the caller's conversion goes
// ahead. Generic attributes are exempt from the report, and so is an empty handle, which has no
// attribute to look at.
Value numberOf(const HandlePtr& handle)
{
    const Value value = valueOf(handle);
    if (handle && !value.isNumber() && handle->plug.attribute->kind != Attribute::Kind::Generic)
        violation("'" + handle->plug.name() + "' was read as a single number.");
    return value;
}

// A tuple's numbers can sit in one Numbers value on the plug itself or be spread over its child
// plugs. The plug's own value is tried first, and the child at the same position is read only when
// that value holds no Numbers.
double componentOf(const HandlePtr& handle, std::size_t position)
{
    if (!handle)
        return 0;
    const Value own = valueOf(handle);
    if (const auto* numbers = own.content<Numbers>())
        return numbers->values[position];
    return handle->get(handle->plug.child(position)).toDouble();
}

/// Maya's result points into the data block, so callers expect it to outlive a temporary handle.
template <class T, std::size_t Count>
const T (&componentsOf(const HandlePtr& handle))[Count]
{
    // The ring has 256 slots because an unsigned char wraps from 255 to 0, so the index needs no
    // bounds check. Each T and Count pair has its own ring per thread. A returned reference keeps
    // its numbers until the 256th later call of the same kind on that thread overwrites the slot.
    thread_local T ring[256][Count];
    thread_local unsigned char next = 0;
    T(&slot)[Count] = ring[next++];
    for (std::size_t i = 0; i < Count; ++i)
        slot[i] = static_cast<T>(componentOf(handle, i));
    return slot;
}

// Returns nothing, so a refused value shows up only as a violation. Setters that must return a
// status call Handle::set directly instead.
void write(const HandlePtr& handle, const Value& value)
{
    if (handle && !handle->set(handle->plug, value))
        violation("A value of the wrong type was written to '" + handle->plug.name() + "'.");
}

// Sends the first value to child 0, the second to child 1 and so on. A refused child is reported
// and the loop carries on, so the other children are still written.
void writeChildren(const HandlePtr& handle, std::initializer_list<double> values)
{
    std::size_t position = 0;
    for (const double value : values)
        if (handle && !handle->set(handle->plug.child(position++), value))
            violation("Too many numbers were written to '" + handle->plug.name() + "'.");
}

// Climbs from the plug's attribute to its ancestors, so a child of an internal compound is also
// handled by the node's own code. Null means that no attribute on the way up is internal.
MPxNode* keeperOf(const Plug& plug)
{
    for (const Attribute* attribute = plug.attribute; attribute; attribute = attribute->parent)
        if (attribute->internal)
            return plug.node->userNode();
    return nullptr;
}

} // namespace

// The empty last field leaves copy unset, and that is what sends get and set to the graph.
MDataHandle Handle::live(const Plug& plug, const Context& context)
{
    return plug ? MDataHandle(std::make_shared<Handle>(Handle{plug, context, plug.node->shared(), {}})) : MDataHandle();
}

// Takes the value of every plug in the subtree up front, so children can be read from the snapshot
// too. The plug must have a node, since it is used here without the check that live makes.
MDataHandle Handle::detached(const Plug& plug, const Context& context)
{
    const auto copy = std::make_shared<Copy>();
    for (const Plug& part : subtreeOf(plug))
        (*copy)[part] = peek(part, context);
    return MDataHandle(std::make_shared<Handle>(Handle{plug, context, plug.node->shared(), copy}));
}

// Passes on the same copy pointer, so a write through a child handle of a detached handle is
// visible through its parent.
MDataHandle Handle::below(const Plug& other) const
{
    return other ? MDataHandle(std::make_shared<Handle>(Handle{other, context, node, copy})) : MDataHandle();
}

Value Handle::get(const Plug& at) const
{
    if (!copy)
        return peek(at, context);
    // A plug outside the snapshot reads as an empty value. There is no fallback to the graph.
    const auto found = copy->find(at);
    return found == copy->end() ? Value() : found->second;
}

// A live write that succeeds also marks the plug as set, but only in the normal context, for a
// writable attribute whose root the node type does not compute. Detached writes never touch that
// mark.
bool Handle::set(const Plug& at, const Value& value) const
{
    if (copy) {
        // The coerced value is stored, not the one passed in. If the plug is empty or the value
        // cannot be coerced, the snapshot stays as it was and the result is false.
        const auto coerced = at ? at.attribute->coerce(value) : std::nullopt;
        if (coerced)
            (*copy)[at] = *coerced;
        return coerced.has_value();
    }
    if (!poke(at, context, value))
        return false;
    // An input that a node writes itself is saved with the scene like any other.
    if (context.isNormal() && at.attribute->writable && !at.node->type().computes(at.attribute->root()))
        stateOf(at).wasSet = true;
    return true;
}

// Generic attributes and those of type kAny take data of any plug-in type. A kPlugin attribute
// takes any type when its pluginDataId is 0, and otherwise only a matching id: one declared with
// id 5 refuses data with id 6.
bool acceptsData(const Plug& plug, const MPxData* data)
{
    if (!plug || !data || plug.isArray() || !isAddressed(plug))
        return false;
    const Attribute& attribute = *plug.attribute;
    return attribute.kind == Attribute::Kind::Generic || attribute.dataType == MFnData::kAny ||
           (attribute.dataType == MFnData::kPlugin &&
            (attribute.pluginDataId == 0 || attribute.pluginDataId == data->typeId().id()));
}

// The node's code gets a handle already filled with the current values and writes its answer into
// that snapshot. No value comes back when there is no keeper or when its method returns false.
std::optional<Value> getInternalValue(const Plug& plug, const Context& context)
{
    MPxNode* keeper = keeperOf(plug);
    if (!keeper)
        return {};
    MDataHandle handle = Handle::detached(plug, context);
    return keeper->getInternalValue(toMPlug(plug), handle) ? std::optional(valueOf(handle.hostHandle())) : std::nullopt;
}

bool setInternalValue(const Plug& plug, const Value& value)
{
    MPxNode* keeper = keeperOf(plug);
    if (!keeper)
        return false;
    // The new value is put into a snapshot and not into the graph, so the node's code decides what
    // becomes of it. Its return value tells the caller whether it took charge.
    const MDataHandle handle = Handle::detached(plug, {});
    write(handle.hostHandle(), value);
    return keeper->setInternalValue(toMPlug(plug), handle);
}

} // namespace host

using namespace host;

bool MDataHandle::isNumeric() const
{
    return numericType() != MFnNumericData::kInvalid;
}

// An array plug has no single number, so it gives kInvalid even when its elements are numeric.
MFnNumericData::Type MDataHandle::numericType() const
{
    return m_handle && !m_handle->plug.isArray() ? attributeOf(m_handle)->numericType : MFnNumericData::kInvalid;
}

MFnData::Type MDataHandle::type() const
{
    return isNumeric() ? MFnData::kNumeric : m_handle ? attributeOf(m_handle)->dataType : MFnData::kInvalid;
}

// The id of the data actually held wins over the id declared on the attribute, which is used only
// while the plug holds no plug-in data.
MTypeId MDataHandle::typeId() const
{
    const MPxData* data = asPluginData();
    return data ? data->typeId() : MTypeId(m_handle ? attributeOf(m_handle)->pluginDataId : 0);
}

std::vector<MTypeId> MDataHandle::acceptedTypeIds() const
{
    // This test also covers the empty handle, whose type is kInvalid, so the attribute can be
    // dereferenced below.
    if (type() != MFnData::kPlugin)
        return {};
    return {attributeOf(m_handle)->pluginDataId};
}

MObject MDataHandle::attribute() const
{
    return toMObject(attributeOf(m_handle));
}

MDataHandle MDataHandle::child(const MObject& attribute) const
{
    // The child is looked up by the attribute's name and not by its identity.
    const Attribute* wanted = toAttribute(attribute);
    return m_handle && wanted ? m_handle->below(m_handle->plug.child(wanted->name)) : MDataHandle();
}

bool MDataHandle::asBool() const
{
    return numberOf(m_handle).toBool();
}

MInt64 MDataHandle::asInt64() const
{
    return numberOf(m_handle).toInt64();
}

double MDataHandle::asDouble() const
{
    return numberOf(m_handle).toDouble();
}

MString MDataHandle::asString() const
{
    return toMString(valueOf(m_handle).toString());
}

MTime MDataHandle::asTime() const
{
    return numberOf(m_handle).toTime();
}

MAngle MDataHandle::asAngle() const
{
    return asDouble();
}

MDistance MDataHandle::asDistance() const
{
    return asDouble();
}

MVector MDataHandle::asVector() const
{
    // The components are copied out of the ring at once, so the returned vector does not depend on
    // the slot's lifetime.
    const double3& components = asDouble3();
    return {components[0], components[1], components[2]};
}

MFloatVector MDataHandle::asFloatVector() const
{
    const float3& components = asFloat3();
    return {components[0], components[1], components[2]};
}

MMatrix MDataHandle::asMatrix() const
{
    return valueOf(m_handle).toMatrix();
}

const short2& MDataHandle::asShort2() const
{
    return componentsOf<short, 2>(m_handle);
}

const short3& MDataHandle::asShort3() const
{
    return componentsOf<short, 3>(m_handle);
}

const int2& MDataHandle::asInt2() const
{
    return componentsOf<int, 2>(m_handle);
}

const int3& MDataHandle::asInt3() const
{
    return componentsOf<int, 3>(m_handle);
}

const float2& MDataHandle::asFloat2() const
{
    return componentsOf<float, 2>(m_handle);
}

const float3& MDataHandle::asFloat3() const
{
    return componentsOf<float, 3>(m_handle);
}

const double2& MDataHandle::asDouble2() const
{
    return componentsOf<double, 2>(m_handle);
}

const double3& MDataHandle::asDouble3() const
{
    return componentsOf<double, 3>(m_handle);
}

MPxData* MDataHandle::asPluginData() const
{
    return pluginDataOf(valueOf(m_handle));
}

MObject MDataHandle::data() const
{
    // With a count of one the stored value is wrapped as it is. A tuple is gathered through
    // componentOf, since its numbers may lie in child plugs, and packed into one new data object.
    const unsigned count = attr::componentsOf(numericType()).count;
    if (count == 1)
        return toDataObject(valueOf(m_handle));
    Numbers numbers{numericType()};
    for (unsigned i = 0; i < count; ++i)
        numbers.values[i] = componentOf(m_handle, i);
    return MObject(makeData(MFn::kNumericData, numbers));
}

void MDataHandle::setInt64(MInt64 value)
{
    write(m_handle, value);
}

void MDataHandle::setDouble(double value)
{
    write(m_handle, value);
}

void MDataHandle::set2Double(double x, double y)
{
    writeChildren(m_handle, {x, y});
}

void MDataHandle::set3Double(double x, double y, double z)
{
    writeChildren(m_handle, {x, y, z});
}

void MDataHandle::setMMatrix(const MMatrix& value)
{
    write(m_handle, value);
}

void MDataHandle::setMTime(const MTime& value)
{
    write(m_handle, value);
}

void MDataHandle::setString(const MString& value)
{
    write(m_handle, toStd(value));
}

MStatus MDataHandle::setMObject(const MObject& data)
{
    return m_handle && m_handle->set(m_handle->plug, fromDataObject(data)) ? MS::kSuccess : MS::kFailure;
}

MStatus MDataHandle::setMPxData(MPxData* data)
{
    // The order matters: the attribute's name can be read only once the handle and plug are known
    // to be valid, and the data is wrapped only after every check has passed.
    if (!m_handle || !acceptsData(m_handle->plug, data) ||
        injectedFailure("MDataHandle::set", m_handle->plug.attribute->name))
        return MS::kFailure;
    return setMObject(MObject(PluginData::owning(*data)));
}

// Compounds are matched child by child by position, not by name, and the walk stops at the first
// failure. Children copied before that keep their new values.
MStatus MDataHandle::copy(const MDataHandle& source)
{
    if (!m_handle || !source.m_handle)
        return MS::kInvalidParameter;
    const Plug &to = m_handle->plug, &from = source.m_handle->plug;
    if (to.attribute->children.empty())
        return m_handle->set(to, unshared(valueOf(source.m_handle))) ? MS::kSuccess : MS::kFailure;
    MStatus status;
    for (std::size_t i = 0; status && i < to.attribute->children.size(); ++i)
        status = m_handle->below(to.child(i)).copy(source.m_handle->below(from.child(i)));
    return status;
}

void MDataHandle::setClean()
{
    // Detached handles are skipped because they do not stand for graph state. The host:: prefix is
    // needed, as the bare name would find this member function instead.
    if (m_handle && !m_handle->copy)
        host::setClean(m_handle->plug, m_handle->context);
}
