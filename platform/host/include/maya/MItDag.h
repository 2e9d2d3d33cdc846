#pragma once

#include <maya/MDagPath.h>

#include <deque>

/// Visits every path of the hierarchy, the world's first, or only those whose node has the filter's function set.
class MItDag {
public:
    enum TraversalType { kInvalidType, kDepthFirst, kBreadthFirst };

    MItDag(TraversalType traversal = kDepthFirst, MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);

    MStatus reset();
    MStatus reset(const MDagPath& root, TraversalType traversal = kDepthFirst, MFn::Type filter = MFn::kInvalid);
    MStatus reset(const MObject& root, TraversalType traversal = kDepthFirst, MFn::Type filter = MFn::kInvalid);
    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    /// Skips what is below the current path.
    MStatus prune();

    MStatus getPath(MDagPath& path) const;
    MObject currentItem(MStatus* status = nullptr) const { return m_current.node(status); }
    MObject item(MStatus* status = nullptr) const { return currentItem(status); }
    MString fullPathName(MStatus* status = nullptr) const { return m_current.fullPathName(status); }
    MString partialPathName(MStatus* status = nullptr) const { return m_current.partialPathName(status); }
    unsigned depth(MStatus* status = nullptr) const { return m_current.length(status); }

private:
    void queueChildren();

    TraversalType m_traversal = kDepthFirst;
    MFn::Type m_filter = MFn::kInvalid;
    MDagPath m_root, m_current;
    std::deque<MDagPath> m_pending;
    bool m_pruned = false;
};
