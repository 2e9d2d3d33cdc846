// Follows the changes around an object for which Maya dirties none of its plugs: it gains or loses a parent, or gets
// another material by way of its shading group, its material's virtual set, a transform above it or a shape that it
// instances, or a shape that an instancer shows gets another engine node. The changes of a burst are worked off
// together at idle time.
//
// With a parent, more changes than the object's place in the scene tree: what is below it may be hidden or shown, enter
// or leave the render layer and get other instance numbers.
#pragma once

class MObject;

namespace HierarchyChanges {

/// Reports a failure.
bool init();
void uninit();

/// A node that was just made, or is being deleted, changes the children of its parents.
void nodeAdded(const MObject& node);
void nodeRemoved(const MObject& node);

/// For a transform that could not be told of a change above it through its plugs.
void ancestorChanged(const MObject& transform);

/// A material's virtual set changed: its type, a weight or a link, which may give its users other materials.
void virtualSetChanged(const MObject& material);

/// A locator has an engine node that no instancer has seen: a new locator, or one whose node was replaced by one of
/// another type. The instancers that take it, or a transform above it, walk their input again.
void engineNodeReplaced(const MObject& shape);

/// Marks what the changes so far concern as dirty, for a load that starts before Maya has been idle.
void markPending();

} // namespace HierarchyChanges
