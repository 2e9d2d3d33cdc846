// The handles of node graphs: items that own nodes and other graphs.
#pragma once

#include <vantor/ApiNode.h>

namespace Vantor {

class ApiNodeGraph : public ApiItem {
public:
    /// Null on failure.
    static ApiNodeGraph* create(NodeGraphType type, ApiNodeGraph* parent);

    NodeGraphType type() const;

    // The queries replace the list's content and give the items oldest first. Pin-owned nodes are not among them.
    void getOwnedItems(ApiItemArray& items) const;
    void getInputNodes(ApiNodeArray& linkers) const;
    void getOutputNodes(ApiNodeArray& linkers) const;
    void findNodes(NodeType type, ApiNodeArray& nodes, bool recurse = false) const;
    void findItemsByName(const char* name, ApiItemArray& items, bool recurse = false) const;

    /// Opens the graph editor, whose edits are made on the calling thread, and blocks until it closes. It closes by
    /// itself when the graph dies, which may be before the call. `state` is null or what an earlier call gave.
    std::string showWindow(bool reserved, const char* state);

    /// Destroys every owned item.
    void clear();

    // Links among copied items lead to the copies. A link to an item that is not copied is kept within one root graph
    // and dropped between two. The calls give null or false on failure.

    /// Copies one item with all that it owns into this graph.
    ApiItem* copyFrom(const ApiItem* item);

    /// Copies the content of `source` into this graph. `copies[i]` receives the copy of `originals[i]`.
    bool copyFrom(const ApiNodeGraph* source, const ApiItem* const* originals, std::size_t count, ApiItem** copies);

    /// Copies an item and everything upstream of it into this graph, and gives the item's copy.
    ApiItem* copyItemTree(const ApiItem* item);
};

/// Seconds.
struct ApiTimeSpan {
    float begin = 0;
    float end = 0;
};

/// A graph without an owner, which can be turned into text and back. See docs/graph-format.md.
class ApiRootNodeGraph : public ApiNodeGraph {
public:
    /// Gives the path to use for a file that imported text names, or null to leave it. It must not call the engine.
    using AssetResolver = const char* (*)(const char* path, void* userData);

    /// `version` is what its exports are marked with. The caller destroys the graph.
    static ApiRootNodeGraph* create(std::uint32_t version = engineVersion);

    static constexpr std::uint32_t engineVersion = 8010400;

    /// From the first to the last sample of all that is animated within the graph; empty when nothing is.
    ApiTimeSpan animationTimeSpan() const;

    /// Sets the time that is rendered, which all graphs share. Without `push` it takes effect with the next update.
    void updateTime(float seconds, bool push);
    float time() const;

    /// With `relativePaths`, files below `assetsFolder` (which may be null) are named relative to it. Empty on failure.
    std::string exportToString(const char* assetsFolder = nullptr, bool relativePaths = true) const;
    bool exportToFile(const char* path, bool relativePaths = true) const;

    /// Adds the items of a file or a text and reports its version. On failure it logs the reason and adds nothing.
    bool import(const char* path, std::uint32_t& version, AssetResolver resolver = nullptr, void* userData = nullptr);
    bool import(const char* text, std::size_t length, const char* assetsFolder, std::uint32_t& version,
                AssetResolver resolver = nullptr, void* userData = nullptr);
};

} // namespace Vantor
