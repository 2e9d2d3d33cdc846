// Small questions that plug-in nodes and translators ask of Maya plugs.
#pragma once

#include <maya/MPlug.h>

namespace Vantor {
class ApiNode;
}

namespace Plugs {

/// The engine node in the plug's pin data, computed first if it is dirty. Null when there is none.
Vantor::ApiNode* engineNode(const MPlug& plug);

/// The same, but null unless a connection feeds the plug.
Vantor::ApiNode* connectedEngineNode(const MPlug& plug);

/// The plug's value, or `fallback` when the plug is null or can't be read.
template <class T>
T valueOr(const MPlug& plug, T fallback, const MDGContext& context = MDGContext::fsNormal)
{
    T value{};
    return !plug.isNull() && plug.getValue(value, context) ? value : fallback;
}

/// The plug that feeds this one, or a null plug.
MPlug source(const MPlug& plug);

/// Whether a connection feeds the plug. Pin data can outlive its connection and the engine node it points at.
bool isFed(const MPlug& plug);

/// Marks the attribute and everything downstream dirty, without changing the scene.
void dirty(const MObject& node, const MObject& attribute);

/// A name by which MEL finds the node, although DAG nodes under different parents may share theirs.
MString uniqueNodeName(const MObject& node);

} // namespace Plugs
