// Small questions that plug-in nodes and translators ask of Maya plugs.
#pragma once

class MObject;
class MPlug;
class MString;
namespace Vantor {
class ApiNode;
}

namespace Plugs {

/// The engine node in the plug's pin data, computed first if it is dirty. Null when there is none.
Vantor::ApiNode* engineNode(const MPlug& plug);

/// The plug that feeds this one, or a null plug.
MPlug source(const MPlug& plug);

/// Whether a connection feeds the plug. Pin data can outlive its connection and the engine node it points at.
bool isFed(const MPlug& plug);

/// Marks the attribute and everything downstream dirty, without changing the scene.
void dirty(const MObject& node, const MObject& attribute);

/// A name by which MEL finds the node, although DAG nodes under different parents may share theirs.
MString uniqueNodeName(const MObject& node);

} // namespace Plugs
