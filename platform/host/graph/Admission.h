// The checks that an attribute passes before a type or a node takes it.
#pragma once

#include "graph/Attribute.h"
#include "graph/Error.h"
#include "graph/Plug.h"

namespace host {

/// Throws Error if `owner`, a NodeType or a Node, knows another attribute by a name of this one or of a descendant.
template <class Owner>
void checkAdmission(const Owner& owner, const Attribute& attribute)
{
    for (const std::string* name : {&attribute.name, &attribute.shortName}) {
        const Attribute* other = owner.findAttribute(*name);
        if (other && other != &attribute)
            throw Error("Found more than one attribute named '" + *name + "'.");
    }
    if (attribute.arrayDepth() > Plug::kMaxArrayDepth)
        throw Error("The attribute '" + attribute.name + "' lies within too many arrays.");
    for (const AttributePtr& child : attribute.children)
        checkAdmission(owner, *child);
}

inline void setOrigin(Attribute& attribute, Attribute::Origin origin)
{
    attribute.origin = origin;
    for (const AttributePtr& child : attribute.children)
        setOrigin(*child, origin);
}

} // namespace host
