// Finds nodes by name and hands out free names, neither of which slows down as the scene grows.
#pragma once

#include "graph/Node.h"

namespace host {

/// Turns what a user asked for into an identifier, keeping "#" and the colons of namespaces. May give an empty text.
std::string legalName(const std::string& wanted);

class NameTable {
public:
    /// A node is listed under its current name, and once more for each of its parents.
    void add(Node& node);
    void remove(Node& node);
    void addChild(const Node& parent, Node& child);
    void removeChild(const Node& parent, const Node& child);

    const NodeList& named(const std::string& name) const;
    Node* child(const Node& parent, const std::string& name) const;

    /// A name for a node that is not listed. A DAG node, which has parents, clashes only with its siblings and with
    /// nodes outside the DAG; but a number is always chosen so that no other node has the name.
    std::string freeName(const std::string& wanted, const std::vector<Node*>& parents) const;

private:
    /// A set of numbers, held as runs: first to last.
    class Numbers {
    public:
        void add(long number);
        void remove(long number);
        long firstFree(long from) const;

    private:
        std::map<long, long> m_runs;
    };

    bool clashes(const std::string& name, const std::vector<Node*>& parents) const;
    std::string numbered(const std::string& stem, long from, const std::string& suffix) const;

    std::unordered_map<std::string, NodeList> m_byName;
    std::unordered_map<const Node*, std::unordered_map<std::string, Node*>> m_childrenOf;
    std::unordered_map<std::string, Numbers> m_numbersOf; // by the name without its number
};

} // namespace host
