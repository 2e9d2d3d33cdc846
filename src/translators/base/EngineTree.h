// The links of the engine's scene tree:
//
//     render target <- main placement <- main group <- placement <- [child group] <- material map <- geometry
//
// An instancer hangs as its output linker, or while anything is below it, as a group of the linker and a placement
// for what is below.
//
// A "holder" is a node in which objects hang: the main group, a transform's placement or its child group. Linking an
// object takes the same time however many siblings it has. SceneTree.cpp decides what hangs where.
#pragma once

#include <unordered_map>

class MFnDagNode;
class MObject;
namespace Vantor {
class ApiNode;
}

namespace EngineTree {

/// Both are made on first use, and are null on failure.
Vantor::ApiNode* requestMainGroup();
Vantor::ApiNode* requestMainPlacement();
void emptyMainGroup();
void destroyMainNodes();

/// False only for a transform that has this switched off.
bool inheritsTransform(const MFnDagNode& node);
/// Whether no placement of a Maya transform will be above this one.
bool hangsAtTopLevel(const MFnDagNode& transform);

/// These give the holder that `source` then hangs in, or null on failure.
Vantor::ApiNode* linkAtTopLevel(Vantor::ApiNode& source);
Vantor::ApiNode* linkAsChild(Vantor::ApiNode& source, const MObject& child, Vantor::ApiNode& placement,
                             const MObject& parent);

/// For each holder of an object, the node of that object which hangs in it.
using Links = std::unordered_map<const Vantor::ApiNode*, const Vantor::ApiNode*>;

/// Takes the node and its material maps, or an instancer's group, out of every holder, but for the links in `kept`.
void unlink(Vantor::ApiNode& node, const Links& kept = {});

/// Moves the main group's inputs down over those that were unlinked. That takes a walk over the whole group, so it is
/// put off during a load and while nothing renders: deleting a large scene would otherwise take quadratic time.
void closeGaps();

/// Has a running render take up what was changed.
void pushChange();

/// While one exists, gaps and changes gather. Every push restarts the render with the whole scene, so a load makes one.
class [[nodiscard]] Batch {
public:
    enum Kind {
        Single,
        /// Maya tells of a deleted selection or a hidden group node by node. Only the first change of such a burst is
        /// pushed at once, and the others together at idle time.
        OneOfABurst,
    };

    explicit Batch(Kind kind = Single);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    const Kind m_Kind;
};

} // namespace EngineTree
