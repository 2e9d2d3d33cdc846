// What a scene file says that the host has no type or attribute for. It stays with its node, and is saved again.
#pragma once

#include "graph/Node.h"
#include "mel/CommandReader.h"

namespace host {

/// An attachment of a node.
struct Unread {
    struct Input {
        NodePtr source;
        std::string sourcePlug, plug;
        bool nextAvailable = false;
        /// What was connected to `plug` in its place, if anything.
        Plug standIn;
    };

    std::string typeName; // of a node of unknown type
    /// One of the nodes that every Maya scene has but the host lacks. Files select it instead of creating it.
    bool isMissingDefault = false;
    std::vector<std::string> statements;
    std::vector<Input> inputs;
};

/// The statement as a file holds it.
std::string statementText(const mel::PlainCommand& statement);

/// Where a mesh is fed through deformers or modelling steps of unknown type, connects the geometry that enters them,
/// so that the object is there at least. Answers whether it did.
bool bypassUnknownHistory(Node& node);

} // namespace host
