// Selection lists, and the parts of MGlobal that deal with the selection and the up axis.

#include "graph/Api.h"
#include "nodes/Selection.h"
#include "nodes/dag/Transform.h"

#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

using namespace host;

namespace {

// Null for an index past the end and for a node that is no longer alive. A list may outlive its
// nodes, and their items stay in it, so the getters go through here before they use a node.
const SelectionItem* liveItem(const Selection& selection, unsigned index)
{
    return index < selection.size() && selection[index].node->alive() ? &selection[index] : nullptr;
}

// Succeeds even if an item is already held, as Selection::add merges it or ignores it.
MStatus addAll(Selection& selection, const std::vector<SelectionItem>& items)
{
    for (const SelectionItem& item : items)
        selection.add(item);
    return MS::kSuccess;
}

// The arguments choose the overload of MSelectionList::add. If that fails, the active selection
// stays as it was and the caller gets the status of the failed add.
template <class... Arguments>
MStatus selectOne(MGlobal::ListAdjustment adjustment, const Arguments&... arguments)
{
    MSelectionList list;
    const MStatus status = list.add(arguments...);
    return status ? MGlobal::setActiveSelectionList(list, adjustment) : status;
}

} // namespace

MSelectionList::MSelectionList() : m_selection(std::make_unique<Selection>()) {}

// The delegated constructor makes the empty selection that merge then fills. Selection::add makes
// new entries, so the two lists share none.
MSelectionList::MSelectionList(const MSelectionList& other) : MSelectionList()
{
    merge(other);
}

// Copies first and swaps afterwards: assigning a list to itself works, and an exception during the
// copy leaves this list unchanged.
MSelectionList& MSelectionList::operator=(const MSelectionList& other)
{
    MSelectionList copy(other);
    m_selection.swap(copy.m_selection);
    return *this;
}

MSelectionList::~MSelectionList() = default;

MStatus MSelectionList::clear()
{
    *m_selection = {};
    return MS::kSuccess;
}

unsigned MSelectionList::length(MStatus* status) const
{
    setStatus(status, MS::kSuccess);
    return static_cast<unsigned>(m_selection->size());
}

// A pattern may add several items; one that finds nothing counts as a failure.
MStatus MSelectionList::add(const MString& pattern)
{
    const std::vector<SelectionItem> items = findItems(pattern.asChar());
    return items.empty() ? MS::kInvalidParameter : addAll(*m_selection, items);
}

MStatus MSelectionList::add(const MObject& object)
{
    Node* node = toNode(object);
    return node ? addAll(*m_selection, {SelectionItem::of(*node)}) : MS::kInvalidParameter;
}

// A null component has no faces, so the item then stands for the whole object.
MStatus MSelectionList::add(const MDagPath& given, const MObject& component)
{
    const DagPath* path = toDagPath(given);
    return path ? addAll(*m_selection, {SelectionItem::of(*path, facesOf(component))}) : MS::kInvalidParameter;
}

MStatus MSelectionList::add(const MPlug& given)
{
    const Plug plug = toPlug(given);
    if (!plug)
        return MS::kInvalidParameter;
    // The item starts as one for the whole node. Setting the plug makes it a separate entry, so a
    // node and one of its plugs can be in the list side by side.
    SelectionItem item = SelectionItem::of(*plug.node);
    item.plug = plug;
    return addAll(*m_selection, {item});
}

MStatus MSelectionList::merge(const MSelectionList& other)
{
    // items() returns copies, so merging a list into itself does not disturb the loop.
    return addAll(*m_selection, other.m_selection->items());
}

MStatus MSelectionList::remove(unsigned index)
{
    if (index >= length())
        return MS::kInvalidParameter;
    // The item is subtracted from itself, which leaves no faces, so the whole entry goes even if
    // it held some.
    m_selection->remove((*m_selection)[index]);
    return MS::kSuccess;
}

bool MSelectionList::hasItem(const MObject& object, MStatus* status) const
{
    Node* node = toNode(object);
    // The node is dereferenced only after succeedIf has accepted it. An item that holds just faces
    // or a plug of the node does not count.
    return succeedIf(node, status, MS::kInvalidParameter) && m_selection->contains(SelectionItem::of(*node));
}

bool MSelectionList::hasItem(const MDagPath& given, const MObject& component, MStatus* status) const
{
    const DagPath* path = toDagPath(given);
    return succeedIf(path, status, MS::kInvalidParameter) &&
           m_selection->contains(SelectionItem::of(*path, facesOf(component)));
}

MStatus MSelectionList::getDependNode(unsigned index, MObject& node) const
{
    const SelectionItem* item = liveItem(*m_selection, index);
    if (!item)
        return MS::kInvalidParameter;
    node = toMObject(*item->node);
    return MS::kSuccess;
}

MStatus MSelectionList::getDagPath(unsigned index, MDagPath& path) const
{
    MObject component;
    return getDagPath(index, path, component);
}

// The component becomes the null object if the item has no faces. An item without a valid path
// gets whichever path getAPathTo finds for its node.
MStatus MSelectionList::getDagPath(unsigned index, MDagPath& path, MObject& component) const
{
    const SelectionItem* item = liveItem(*m_selection, index);
    if (!item || !item->node->isDag())
        return MS::kInvalidParameter;
    component = faceComponent(item->faces);
    return item->path.isValid() ? path.set(toMDagPath(item->path)) : MDagPath::getAPathTo(toMObject(*item->node), path);
}

MStatus MSelectionList::getPlug(unsigned index, MPlug& plug) const
{
    const SelectionItem* item = liveItem(*m_selection, index);
    if (!item || !item->plug)
        return MS::kInvalidParameter;
    plug = toMPlug(item->plug);
    return MS::kSuccess;
}

// An item with faces gives one string per run, so there may be more names than length() says.
// Items whose node is gone give none.
MStatus MSelectionList::getSelectionStrings(MStringArray& names) const
{
    for (unsigned index = 0; index < length(); ++index)
        if (const SelectionItem* item = liveItem(*m_selection, index))
            for (const std::string& name : item->names())
                names.append(toMString(name));
    return MS::kSuccess;
}

MStatus MGlobal::getActiveSelectionList(MSelectionList& list, bool)
{
    // The list receives a copy of the selection, so later changes to either do not show in the
    // other.
    list.clear();
    return addAll(list.hostSelection(), activeSelection());
}

MStatus MGlobal::setActiveSelectionList(const MSelectionList& list, ListAdjustment adjustment)
{
    std::vector<SelectionItem> items = list.hostSelection().items();
    // Dropped first, since a list built earlier may still hold nodes that have been deleted since.
    std::erase_if(items, [](const SelectionItem& item) { return !item.node->alive(); });
    // To put the new items at the head, the current selection is appended to them and the result
    // replaces it: with A and B selected, adding C passes C, A, B. That is why this adjustment
    // falls through to Replace below.
    if (adjustment == kAddToHeadOfList)
        std::ranges::copy(activeSelection(), std::back_inserter(items));
    host::select(items, adjustment == kXORWithList      ? SelectMode::Toggle
                        : adjustment == kAddToList      ? SelectMode::Add
                        : adjustment == kRemoveFromList ? SelectMode::Remove
                                                        : SelectMode::Replace);
    return MS::kSuccess;
}

MStatus MGlobal::getSelectionListByName(const MString& pattern, MSelectionList& list)
{
    return list.add(pattern);
}

MStatus MGlobal::select(const MObject& node, ListAdjustment adjustment)
{
    return selectOne(adjustment, node);
}

MStatus MGlobal::select(const MDagPath& path, const MObject& component, ListAdjustment adjustment)
{
    return selectOne(adjustment, path, component);
}

MStatus MGlobal::selectByName(const MString& pattern, ListAdjustment adjustment)
{
    return selectOne(adjustment, pattern);
}

MStatus MGlobal::clearSelectionList()
{
    // Replacing the selection with an empty list clears it, and listeners get the usual event.
    return setActiveSelectionList({});
}

bool MGlobal::isZAxisUp(MStatus* status)
{
    setStatus(status, MS::kSuccess);
    return isZUp();
}

bool MGlobal::isYAxisUp(MStatus* status)
{
    // Z and Y are the only up axes told apart here, so one is the negation of the other; the
    // status is set by isZAxisUp.
    return !isZAxisUp(status);
}

MVector MGlobal::upAxis(MStatus* status)
{
    return isZAxisUp(status) ? MVector::zAxis : MVector::yAxis;
}
