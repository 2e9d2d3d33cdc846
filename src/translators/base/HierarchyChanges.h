// Follows objects that gain or lose a parent, for which Maya dirties no plug.
//
// More changes than the object's place in the scene tree: what is below it may be hidden or shown, enter or leave the
// render layer and get other instance numbers. The changes of a burst are worked off together at idle time.
#pragma once

class MObject;

namespace HierarchyChanges {

/// Reports a failure.
bool init();
void uninit();

/// A node that was just made, or is being deleted, changes the children of its parents.
void nodeAdded(const MObject& node);
void nodeRemoved(const MObject& node);

/// Marks what the changes so far concern as dirty, for a load that starts before Maya has been idle.
void markPending();

} // namespace HierarchyChanges
