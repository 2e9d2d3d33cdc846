// The groups of the node panel's tree, and which nodes belong to each.
#pragma once

#include <vector>

struct PanelNode;

struct PanelGroup {
    const char* text;
    const char* iconFile;           ///< in the user's bitmap folder; null for none
    const char* parent = nullptr;   ///< the text of the group above
    unsigned kind = 0;              ///< the output kind of its members
    const char* typeName = nullptr; ///< where one kind has several groups
};

/// The groups above the node's item, the topmost first. Empty for a node that is not listed.
std::vector<const PanelGroup*> groupPath(const PanelNode& node);
