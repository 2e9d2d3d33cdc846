// The text form of a graph, which docs/graph-format.md describes. Both calls need the lock.
#pragma once

#include "graph/Graph.h"

#include <string_view>

namespace engine {

inline constexpr const char* graphFormatName = "vantor-graph";

/// Files below `assetsFolder`, unless that is empty, are named relative to it.
std::string writeGraph(const Graph& graph, const std::string& assetsFolder);

/// Gives the path to use for a file name in the text.
using FileLocator = std::function<std::string(const std::string&)>;

/// Adds the text's items to `graph` and gives an empty string, or adds nothing and says what is wrong with the text.
std::string readGraph(std::string_view text, const FileLocator& locate, Graph& graph, std::uint32_t& version);

} // namespace engine
