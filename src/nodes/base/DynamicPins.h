// Maya attributes for the pins that an engine node gets at run time, such as the parameters of an OSL shader.
// Each function has a second form for the input linkers of a graph, whose blanks become "_" in attribute names.
// Main thread only.
#pragma once

class MObject;
class MPlug;
namespace Vantor {
class ApiNode;
class ApiNodeGraph;
} // namespace Vantor

namespace Utils {

/// Gives `mayaNode` one dynamic attribute for each run-time pin, named like it. One that already fits keeps its value,
/// limits and connections; those whose pin is gone are removed at idle time. Stops at the first failure.
bool createDynInputs(const Vantor::ApiNode* node, const MObject& mayaNode, const MObject& outAttribute);
bool createDynInputs(const Vantor::ApiNodeGraph* graph, const MObject& mayaNode, const MObject& outAttribute);

/// Sends a dynamic plug to the pin of its name: its samples, or the engine node behind `source`, which is the plug
/// that feeds it or a null plug. A static plug sends nothing and succeeds.
bool setOutNodePinFromDynamicPlug(Vantor::ApiNode* node, const MObject& mayaNode, const MPlug& plug,
                                  const MPlug& source);
bool setOutNodePinFromDynamicPlug(Vantor::ApiNodeGraph* graph, const MObject& mayaNode, const MPlug& plug,
                                  const MPlug& source);

} // namespace Utils
