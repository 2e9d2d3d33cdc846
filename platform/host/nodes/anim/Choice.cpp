// The choice node. With keys on its selector, it makes any data vary with time.

#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"

namespace host {

void registerChoiceType(NodeTypes& types)
{
    NodeType& type = types.add("choice", "node", MFn::kChoice);
    addAll(type, {attr::integer("selector", "s").min(0).keyable(), attr::generic("input", "i").array(),
                  attr::generic("output", "o").output()});
    dependOnAll(type, {"output"});
    type.compute = [](const Plug& plug, const Block& block) {
        const int selected = std::max(block.get("selector").toInt(), 0);
        block.set(plug, block.node.plug("input").element(selected).read(block.context));
        return true;
    };
}

} // namespace host
