// Collects changes to the graph, which doIt() then makes in order.
#pragma once

#include <maya/MPlug.h>
#include <maya/MTypeId.h>

#include <functional>
#include <vector>

class MDGModifier {
public:
    MDGModifier() = default;
    MDGModifier(const MDGModifier&) = delete;
    MDGModifier& operator=(const MDGModifier&) = delete;
    virtual ~MDGModifier();

    /// For types outside the DAG. The node can be worked on at once; it is deleted again unless doIt() follows.
    MObject createNode(const MString& typeName, MStatus* status = nullptr);
    MObject createNode(const MTypeId& id, MStatus* status = nullptr);
    MStatus deleteNode(const MObject& node);
    MStatus renameNode(const MObject& node, const MString& name);
    MStatus connect(const MPlug& source, const MPlug& destination);
    MStatus connect(const MObject& sourceNode, const MObject& sourceAttribute, const MObject& destinationNode,
                    const MObject& destinationAttribute);
    MStatus disconnect(const MPlug& source, const MPlug& destination);
    MStatus addAttribute(const MObject& node, const MObject& attribute);
    MStatus removeAttribute(const MObject& node, const MObject& attribute);
    MStatus commandToExecute(const MString& command);

    /// Makes the changes that are not made yet, and stops at the first that fails.
    MStatus doIt();
    /// Fails at a change that cannot be taken back: a deletion or a command.
    MStatus undoIt();

protected:
    /// A step fails by throwing the host's error. `undo` is empty if the step cannot be taken back.
    MStatus enqueue(std::function<void()> step, std::function<void()> undo = {});
    /// Takes charge of a node that was just created.
    MObject enqueueCreated(const MObject& node);

private:
    struct Step {
        std::function<void()> run, undo;
    };
    std::vector<Step> m_steps;
    std::size_t m_done = 0;
    std::vector<MObject> m_uncommitted;
};
