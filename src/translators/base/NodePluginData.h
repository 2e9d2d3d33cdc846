// What translation keeps on the engine node of a registry entry. The registry destroys it with that node.
#pragma once

#include <maya/MObjectHandle.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Vantor {
class ApiNode;
}

struct ObjectHash {
    std::size_t operator()(const MObjectHandle& object) const { return object.hashCode(); }
};

template <class T>
using ObjectMap = std::unordered_map<MObjectHandle, T, ObjectHash>;

struct NodePluginData {
    /// Null when the node is null or has none.
    static NodePluginData* of(const Vantor::ApiNode* node);
    static NodePluginData& require(Vantor::ApiNode& node);

    NodePluginData() = default;
    NodePluginData(const NodePluginData&) = delete;
    NodePluginData& operator=(const NodePluginData&) = delete;
    ~NodePluginData();

    /// Destroys the material maps beyond `count`. New ones are null.
    void resizeNodes(std::size_t count);
    void destroyGroup();
    void destroyTreeGroup();

    /// Of geometry: the material map for each parent of the shape.
    std::vector<Vantor::ApiNode*> m_Nodes;

    /// Of a placement: the group that holds two or more children. Its plug-in data is this record too.
    Vantor::ApiNode* m_pGroup = nullptr;
    /// Of a placement: each child's input, as Maya ordered the children when they were last laid out.
    ObjectMap<unsigned> m_ChildIndices;
    /// Of a placement: it was left out of the tree only because nothing renderable was below it.
    bool m_bAwaitsContent = false;

    /// Of an instancer's output linker: the placement that carries the instancer's matrix to the objects below it,
    /// and the group that holds the linker and that placement while anything is below. Neither is in the registry.
    Vantor::ApiNode* m_pPlacement = nullptr;
    Vantor::ApiNode* m_pTreeGroup = nullptr;

    /// Of an instancer: the shapes of its input that it has said it leaves out, so that it says so only once.
    std::unordered_set<MObjectHandle, ObjectHash> m_LeftOutShapes;

    /// Of an OSL camera: the file name and the code that its node was last given.
    std::string m_OslFile, m_OslCode;
};
