// What a plug is, what lies around it, and how it is connected.
#include "graph/Api.h"
#include "graph/PlugStore.h"

#include <maya/MIntArray.h>
#include <maya/MObjectHandle.h>
#include <maya/MPlugArray.h>

using namespace host;

namespace {

Plug resolve(const MPlug& plug, MStatus* status)
{
    const Plug resolved = toPlug(plug);
    succeedIf(static_cast<bool>(resolved), status);
    return resolved;
}

Plug resolveArray(const MPlug& plug, MStatus* status)
{
    const Plug resolved = toPlug(plug);
    return succeedIf(resolved.isArray(), status) ? resolved : Plug{};
}

MPlug answer(const Plug& plug, MStatus* status)
{
    succeedIf(static_cast<bool>(plug), status, MS::kInvalidParameter);
    return toMPlug(plug);
}

std::vector<Plug> connectedElements(const Plug& array)
{
    std::vector<Plug> elements = array ? plugsBelow(array) : std::vector<Plug>();
    std::erase_if(elements, [](const Plug& element) { return !element.isConnected(); });
    return elements;
}

/// The arrays that have one element per instance of a DAG node.
bool isInstanced(const Attribute& attribute)
{
    return attribute.array && (attribute.worldSpace || attribute.name == "instObjGroups");
}

} // namespace

MPlug::MPlug(const MObject& node, const MObject& attribute)
{
    const Node* owner = toNode(node);
    const Attribute* description = toAttribute(attribute);
    if (owner && description && owner->has(*description)) {
        m_node = node;
        m_attribute = attribute;
    }
}

bool MPlug::isNull(MStatus* status) const
{
    report(status, MS::kSuccess);
    return !MObjectHandle(m_node).isAlive() || !toPlug(*this);
}

MObject MPlug::node(MStatus* status) const
{
    succeedIf(!m_node.isNull(), status);
    return m_node;
}

MObject MPlug::attribute(MStatus* status) const
{
    succeedIf(!m_attribute.isNull(), status);
    return m_attribute;
}

MStatus MPlug::setAttribute(const MObject& attribute)
{
    MPlug other(m_node, attribute);
    if (other.isNull() || injectedFailure("MPlug::setAttribute", toAttribute(attribute)->name))
        return MS::kInvalidParameter;
    // The arrays that both attributes lie in keep their indices.
    for (const Attribute* step = toAttribute(attribute); step; step = step->parent)
        if (step->array && toAttribute(m_attribute)->isWithin(*step))
            other.m_indices[step->arrayDepth() - 1] = m_indices[step->arrayDepth() - 1];
    *this = other;
    return MS::kSuccess;
}

MString MPlug::name(MStatus* status) const
{
    return toMString(resolve(*this, status).name());
}

MString MPlug::partialName(bool includeNodeName, bool, bool includeInstancedIndices, bool, bool useFullAttributePath,
                           bool useLongNames, MStatus* status) const
{
    const Plug plug = resolve(*this, status);
    if (!plug)
        return {};
    std::string path = plug.path(useLongNames, useFullAttributePath);
    if (const std::size_t bracket = path.find('[');
        !includeInstancedIndices && isInstanced(plug.attribute->root()) && bracket != std::string::npos)
        path.erase(bracket, path.find(']') + 1 - bracket);
    return toMString(includeNodeName ? plug.node->uniqueName() + "." + path : path);
}

bool MPlug::isArray(MStatus* status) const
{
    return resolve(*this, status).isArray();
}

bool MPlug::isElement(MStatus* status) const
{
    return resolve(*this, status).isElement();
}

bool MPlug::isCompound(MStatus* status) const
{
    return static_cast<bool>(resolve(*this, status).child(0));
}

bool MPlug::isChild(MStatus* status) const
{
    return static_cast<bool>(resolve(*this, status).parent());
}

bool MPlug::isDynamic(MStatus* status) const
{
    const Plug plug = resolve(*this, status);
    return plug && plug.attribute->origin == Attribute::Origin::Dynamic;
}

bool MPlug::isKeyable(MStatus* status) const
{
    return resolve(*this, status).isKeyable();
}

bool MPlug::isLocked(MStatus* status) const
{
    return resolve(*this, status).isLocked();
}

MStatus MPlug::setKeyable(bool keyable)
{
    return attempt([&] { toPlug(*this).setKeyable(keyable); });
}

MStatus MPlug::setLocked(bool locked)
{
    return attempt([&] { toPlug(*this).setLocked(locked); });
}

unsigned MPlug::numChildren(MStatus* status) const
{
    return succeedIf(isCompound(), status) ? static_cast<unsigned>(toAttribute(m_attribute)->children.size()) : 0;
}

MPlug MPlug::child(unsigned index, MStatus* status) const
{
    return answer(toPlug(*this).child(index), status);
}

MPlug MPlug::child(const MObject& attribute, MStatus* status) const
{
    const Attribute* wanted = toAttribute(attribute);
    return answer(wanted ? toPlug(*this).child(wanted->name) : Plug{}, status);
}

MPlug MPlug::parent(MStatus* status) const
{
    return answer(toPlug(*this).parent(), status);
}

MPlug MPlug::array(MStatus* status) const
{
    return answer(toPlug(*this).array(), status);
}

unsigned MPlug::logicalIndex(MStatus* status) const
{
    const Plug plug = toPlug(*this);
    succeedIf(plug.isElement(), status);
    return static_cast<unsigned>(plug.logicalIndex());
}

MStatus MPlug::selectAncestorLogicalIndex(unsigned index, const MObject& attribute)
{
    const Attribute* own = toAttribute(m_attribute);
    const Attribute* ancestor = attribute.isNull() ? own : toAttribute(attribute);
    if (!own || !ancestor || !ancestor->array || !own->isWithin(*ancestor))
        return MS::kInvalidParameter;
    m_indices[ancestor->arrayDepth() - 1] = static_cast<int>(index);
    return MS::kSuccess;
}

unsigned MPlug::numElements(MStatus* status) const
{
    return static_cast<unsigned>(resolveArray(*this, status).elements().size());
}

unsigned MPlug::evaluateNumElements(MStatus* status) const
{
    if (const Plug array = resolveArray(*this, status); array.isDirty() || array.driver())
        array.evaluate();
    return numElements(status);
}

unsigned MPlug::numConnectedElements(MStatus* status) const
{
    return static_cast<unsigned>(connectedElements(resolveArray(*this, status)).size());
}

unsigned MPlug::getExistingArrayAttributeIndices(MIntArray& indices, MStatus* status) const
{
    const std::vector<int> existing = resolveArray(*this, status).elements();
    indices = MIntArray(existing.data(), static_cast<unsigned>(existing.size()));
    return indices.length();
}

MPlug MPlug::elementByLogicalIndex(unsigned index, MStatus* status) const
{
    return answer(toPlug(*this).element(static_cast<int>(index)), status);
}

MPlug MPlug::elementByPhysicalIndex(unsigned index, MStatus* status) const
{
    const Plug array = toPlug(*this);
    const std::vector<int> existing = array.elements();
    return answer(index < existing.size() ? array.element(existing[index]) : Plug{}, status);
}

MPlug MPlug::connectionByPhysicalIndex(unsigned index, MStatus* status) const
{
    const std::vector<Plug> connected = connectedElements(resolveArray(*this, status));
    return answer(index < connected.size() ? connected[index] : Plug{}, status);
}

bool MPlug::isConnected(MStatus* status) const
{
    return resolve(*this, status).isConnected();
}

bool MPlug::isSource(MStatus* status) const
{
    return resolve(*this, status).isSource();
}

bool MPlug::isDestination(MStatus* status) const
{
    return static_cast<bool>(resolve(*this, status).source());
}

bool MPlug::connectedTo(MPlugArray& plugs, bool asDestination, bool asSource, MStatus* status) const
{
    const Plug plug = resolve(*this, status); // before the clear: this plug may be one of `plugs`
    plugs.clear();
    if (plug && injectedFailure("MPlug::connectedTo", plug.attribute->name)) {
        succeedIf(false, status);
        return false;
    }
    if (asDestination && plug.source())
        plugs.append(toMPlug(plug.source()));
    if (asSource)
        for (const Plug& destination : plug.destinations())
            plugs.append(toMPlug(destination));
    return plugs.length() > 0;
}

MPlug MPlug::source(MStatus* status) const
{
    return toMPlug(resolve(*this, status).source());
}

bool MPlug::destinations(MPlugArray& plugs, MStatus* status) const
{
    return connectedTo(plugs, false, true, status);
}
