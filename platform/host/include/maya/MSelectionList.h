#pragma once

#include <maya/MDagPath.h>
#include <maya/MStringArray.h>

class MPlug;
namespace host {
class Selection;
}

/// An ordered list of nodes, paths (with faces or without) and plugs. Adding an item twice keeps one.
class MSelectionList {
public:
    MSelectionList();
    MSelectionList(const MSelectionList& other);
    MSelectionList& operator=(const MSelectionList& other);
    ~MSelectionList();

    MStatus clear();
    unsigned length(MStatus* status = nullptr) const;
    bool isEmpty(MStatus* status = nullptr) const { return length(status) == 0; }

    /// Adds all that a name or a pattern with "*" and "?" fits; kInvalidParameter if that is nothing.
    MStatus add(const MString& pattern);
    MStatus add(const MObject& node);
    MStatus add(const MDagPath& path, const MObject& component = MObject::kNullObj);
    MStatus add(const MPlug& plug);
    MStatus merge(const MSelectionList& other);
    MStatus remove(unsigned index);

    bool hasItem(const MObject& node, MStatus* status = nullptr) const;
    bool hasItem(const MDagPath& path, const MObject& component = MObject::kNullObj, MStatus* status = nullptr) const;

    MStatus getDependNode(unsigned index, MObject& node) const;
    MStatus getDagPath(unsigned index, MDagPath& path) const;
    MStatus getDagPath(unsigned index, MDagPath& path, MObject& component) const;
    MStatus getPlug(unsigned index, MPlug& plug) const;
    MStatus getSelectionStrings(MStringArray& names) const;

    // For the host.
    host::Selection& hostSelection() const { return *m_selection; }

private:
    std::unique_ptr<host::Selection> m_selection;
};
