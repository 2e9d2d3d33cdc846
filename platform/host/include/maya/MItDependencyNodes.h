// Visits the scene's nodes in the order of their creation. Nodes deleted meanwhile are passed over.
#pragma once

#include <maya/MIteratorType.h>
#include <maya/MObject.h>

class MItDependencyNodes {
public:
    MItDependencyNodes(MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);
    MItDependencyNodes(const MIteratorType& filter, MStatus* status = nullptr);

    MStatus reset(MFn::Type filter = MFn::kInvalid);
    MStatus reset(const MIteratorType& filter);
    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MObject thisNode(MStatus* status = nullptr) const;
    MObject item(MStatus* status = nullptr) const { return thisNode(status); }

private:
    std::vector<MObject> m_nodes;
    std::size_t m_position = 0;
};
