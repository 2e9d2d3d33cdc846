/*
 * Describes a node type and edits its extension attributes. An object keeps only the type's name
 * and looks the type up again in each method, so it holds no pointer that could outlive the type.
 * Once the type is gone the queries return empty values. Adding and removing extensions share one
 * helper, which checks the type and the attribute before it changes the graph.
 */
#include "graph/Api.h"
#include "graph/Graph.h"

#include <maya/MNodeClass.h>

using namespace host;

namespace {

NodeType* findType(const MString& name, MStatus* status = nullptr)
{
    NodeType* type = graph().types.find(toStd(name));
    succeedIf(type, status);
    return type;
}

MStatus editExtension(const MString& typeName, const MObject& object, const char* call,
                      const std::function<void(NodeType&, const Attribute&)>& edit)
{
    // Both lookups come before the injected failure because its text is built from the type's and
    // the attribute's names. The edit runs inside attempt, which supplies the status.
    NodeType* type = findType(typeName);
    const Attribute* attribute = toAttribute(object);
    if (!type || !attribute)
        return MS::kInvalidParameter;
    if (injectedFailure(call, type->name + "." + attribute->name))
        return MS::kFailure;
    return attempt([&] { edit(*type, *attribute); });
}

} // namespace

MNodeClass::MNodeClass(const MTypeId& id)
{
    // An unknown id leaves the name empty, so later lookups find no type.
    if (const NodeType* type = graph().types.findById(id.id()))
        m_typeName = toMString(type->name);
}

MString MNodeClass::typeName() const
{
    return findType(m_typeName) ? m_typeName : MString();
}

MTypeId MNodeClass::typeId() const
{
    const NodeType* type = findType(m_typeName);
    return type ? type->id : 0;
}

MString MNodeClass::classification() const
{
    const NodeType* type = findType(m_typeName);
    return type ? toMString(type->classification) : MString();
}

unsigned MNodeClass::attributeCount(MStatus* status) const
{
    const NodeType* type = findType(m_typeName, status);
    return type ? static_cast<unsigned>(type->allAttributes().size()) : 0;
}

MObject MNodeClass::attribute(const MString& name, MStatus* status) const
{
    const NodeType* type = findType(m_typeName);
    const Attribute* found = type ? type->findAttribute(toStd(name)) : nullptr;
    // An unknown type and an unknown attribute give the same kInvalidParameter.
    succeedIf(found, status, MS::kInvalidParameter);
    return toMObject(found);
}

bool MNodeClass::hasAttribute(const MString& name, MStatus* status) const
{
    // The status tells whether the type exists, not the attribute: a known type without the
    // attribute gives false with a success status.
    return findType(m_typeName, status) && !attribute(name).isNull();
}

MStatus MNodeClass::addExtensionAttribute(const MObject& attribute) const
{
    return editExtension(m_typeName, attribute, "MNodeClass::addExtensionAttribute",
                         [](NodeType& type, const Attribute& added) { graph().addExtension(type, added.shared()); });
}

MStatus MNodeClass::removeExtensionAttribute(const MObject& attribute) const
{
    return editExtension(m_typeName, attribute, "MNodeClass::removeExtensionAttribute",
                         [](NodeType& type, const Attribute& removed) { graph().removeExtension(type, removed); });
}
