/*
 * Ties a record to an engine node through the node's plug-in data pointer, makes it on first
 * demand, and destroys the engine nodes it holds when it is deleted.
 */
#include "translators/base/NodePluginData.h"

#include <vantor/ApiNode.h>

#include <utility>

NodePluginData* NodePluginData::of(const Vantor::ApiNode* node)
{
    return node ? static_cast<NodePluginData*>(node->pluginData()) : nullptr;
}

NodePluginData& NodePluginData::require(Vantor::ApiNode& node)
{
    if (!node.pluginData())
        node.setPluginData(new NodePluginData);
    return *of(&node);
}

NodePluginData::~NodePluginData()
{
    resizeNodes(0);
    destroyGroup();
    destroyTreeGroup();
    if (Vantor::ApiNode* placement = std::exchange(m_pPlacement, nullptr)) {
        // The placement's own record has to go first, while the node can still be asked for it.
        delete of(placement);
        placement->destroy();
    }
}

void NodePluginData::resizeNodes(std::size_t count)
{
    // Shrinking the vector would drop only the pointers.
    for (std::size_t i = count; i < m_Nodes.size(); ++i) {
        if (m_Nodes[i])
            m_Nodes[i]->destroy();
    }
    m_Nodes.resize(count);
}

void NodePluginData::destroyGroup()
{
    if (m_pGroup)
        std::exchange(m_pGroup, nullptr)->destroy();
}

void NodePluginData::destroyTreeGroup()
{
    if (m_pTreeGroup)
        std::exchange(m_pTreeGroup, nullptr)->destroy();
}
