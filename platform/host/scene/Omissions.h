// Collects what the host could not make sense of in a scene file, for one warning at the end.
#pragma once

#include <map>
#include <set>
#include <string>

namespace host {

class Omissions {
public:
    enum Kind { Plugins, References, NodeTypes, Nodes, Attributes, Connections, History, Holes, Statements };

    void add(Kind kind, const std::string& name) { m_names[kind].insert(name); }
    /// Empty if nothing was left out.
    std::string summary() const;

private:
    std::map<Kind, std::set<std::string>> m_names;
};

} // namespace host
