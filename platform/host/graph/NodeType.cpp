/*
 * Describes node types as a chain of bases, and keeps the registry that finds them by name or id.
 * Questions about attributes, effects and function sets are answered by the type itself and then
 * by its base, so a derived type stores just what it adds. Static attributes and extensions sit in
 * separate tables. The registry starts with "node", from which all later types descend.
 */
#include "graph/NodeType.h"

#include "graph/Admission.h"
#include "graph/AttributeBuilder.h"

#include <algorithm>

namespace host {
namespace {

// Goes to the base first, so that inherited attributes precede a type's own. The member pointer
// lets one walk serve both tables.
void collect(const NodeType& type, AttributeTable NodeType::*table, std::vector<Attribute*>& attributes)
{
    if (type.base)
        collect(*type.base, table, attributes);
    for (const AttributePtr& attribute : (type.*table).all())
        attributes.push_back(attribute.get());
}

void addOnce(std::vector<const Attribute*>& list, const Attribute& attribute)
{
    if (std::find(list.begin(), list.end(), &attribute) == list.end())
        list.push_back(&attribute);
}

} // namespace

NodeType::NodeType(std::string name, NodeType* base, MFn::Type apiType)
    : name(std::move(name)), base(base), apiType(apiType == MFn::kInvalid && base ? base->apiType : apiType)
{
}

Attribute& NodeType::add(const AttributePtr& attribute)
{
    checkAdmission(*this, *attribute);
    attributes.add(attribute);
    return *attribute;
}

// Records the pair in both directions, so that either end can be looked up directly. Repeating a
// pair changes nothing. The entry belongs to this type, even where the attributes are inherited,
// and leaves the base unaffected.
void NodeType::affects(const Attribute& input, const Attribute& output)
{
    addOnce(m_outputsOf[&input], output);
    addOnce(m_inputsOf[&output], input);
}

void NodeType::affects(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs)
{
    const auto named = [this](const std::string& attributeName) -> const Attribute& {
        if (const Attribute* attribute = findAttribute(attributeName))
            return *attribute;
        // Names are resolved as the loops reach them, so the pairs recorded before an unknown name
        // remain.
        throw Error("The node type '" + name + "' has no attribute '" + attributeName + "'.");
    };
    for (const std::string& output : outputs) {
        // With no inputs at all, this empty entry is what makes computes() true for the output.
        m_inputsOf.try_emplace(&named(output));
        for (const std::string& input : inputs)
            affects(named(input), named(output));
    }
}

Attribute* NodeType::findAttribute(const std::string& attributeName) const
{
    if (Attribute* own = attributes.find(attributeName))
        return own;
    if (Attribute* extension = extensions.find(attributeName))
        return extension;
    return base ? base->findAttribute(attributeName) : nullptr;
}

bool NodeType::has(const Attribute& attribute) const
{
    // The origin picks the table, and the same choice is made again at each base. A dynamic
    // attribute belongs to a node, so it is not expected in either.
    const AttributeTable& table = attribute.origin == Attribute::Origin::Extension ? extensions : attributes;
    return table.contains(attribute) || (base && base->has(attribute));
}

std::vector<Attribute*> NodeType::allAttributes() const
{
    std::vector<Attribute*> all;
    // Two full walks, not one: for a type D with base B the order is B's static attributes, D's,
    // B's extensions, D's.
    collect(*this, &NodeType::attributes, all);
    collect(*this, &NodeType::extensions, all);
    return all;
}

std::vector<const Attribute*> NodeType::related(Relation NodeType::*relation, const Attribute& attribute) const
{
    std::vector<const Attribute*> result;
    for (const NodeType* type = this; type; type = type->base)
        if (const auto found = (type->*relation).find(&attribute); found != (type->*relation).end())
            result.insert(result.begin(), found->second.begin(), found->second.end());
    return result;
}

std::vector<const Attribute*> NodeType::affectedBy(const Attribute& input) const
{
    return related(&NodeType::m_outputsOf, input);
}

std::vector<const Attribute*> NodeType::inputsOf(const Attribute& output) const
{
    return related(&NodeType::m_inputsOf, output);
}

bool NodeType::computes(const Attribute& attribute) const
{
    // A typed attribute that cannot be written counts as computed in a type with a creator, even
    // if no effect on it was declared.
    const bool isPluginOutput = creator && !attribute.writable && attribute.kind == Attribute::Kind::Typed;
    return isPluginOutput || m_inputsOf.contains(&attribute) || (base && base->computes(attribute));
}

bool NodeType::isA(const NodeType& other) const
{
    return this == &other || (base && base->isA(other));
}

bool NodeType::isA(const std::string& typeName) const
{
    return name == typeName || (base && base->isA(typeName));
}

bool NodeType::hasFn(MFn::Type type) const
{
    // Function sets add up along the chain: a type has its API type, its own list and all that its
    // base has.
    return type == apiType || std::find(functionSets.begin(), functionSets.end(), type) != functionSets.end() ||
           (base && base->hasFn(type));
}

NodeTypes::NodeTypes()
{
    // Must be the first type added, because add() accepts an unknown base just while the registry
    // is empty. Its attributes reach the later types through their bases.
    NodeType& root = add("node", {}, MFn::kDependencyNode);
    root.isAbstract = true;
    root.functionSets = {MFn::kBase, MFn::kNamedObject};
    root.add(attr::message("message", "msg").output().hidden());
    root.add(attr::boolean("caching", "cch"));
    root.add(attr::numeric("isHistoricallyInteresting", "ihi", MFnNumericData::kByte, 2).hidden());
    root.add(attr::enumeration("nodeState", "nds", "Normal:HasNoEffect:Blocking"));
}

NodeType& NodeTypes::add(const std::string& name, const std::string& base, MFn::Type apiType)
{
    // Both checks precede the first change, so a refused type leaves the registry as it was.
    if (find(name))
        throw Error("The node type '" + name + "' exists already.");
    if (!m_owned.empty() && !find(base))
        throw Error("Unknown object type: " + base);
    NodeType& type = *m_owned.emplace_back(std::make_unique<NodeType>(name, find(base), apiType));
    m_ordered.push_back(&type);
    m_byName[name] = &type;
    return type;
}

// Takes the type out of the lookups but leaves it in m_owned, so that nodes and derived types that
// refer to it keep a valid object. Its name can then be registered again.
void NodeTypes::remove(const NodeType& type)
{
    std::erase(m_ordered, &type);
    m_byName.erase(type.name);
}

NodeType* NodeTypes::find(const std::string& name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

NodeType* NodeTypes::findById(unsigned id) const
{
    const auto found =
        std::find_if(m_ordered.begin(), m_ordered.end(), [id](NodeType* type) { return type->id == id; });
    // An id of 0 finds nothing, even if the search has met a type whose id is 0.
    return id == 0 || found == m_ordered.end() ? nullptr : *found;
}

} // namespace host
