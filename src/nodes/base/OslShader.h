// Keeps an engine node's OSL shader in step with the Maya node that holds its source, and mirrors the shader's
// parameters there as dynamic attributes. What was compiled is known to the engine node alone.
#pragma once

#include <maya/MString.h>

class MDataBlock;
class MObject;
class MPlug;
namespace Vantor {
class ApiNode;
}

namespace OslShader {

/// The code counts only while there is no file, and `reload` only while there is one.
struct Source {
    MString file;
    bool reload = false;
    MString code;
};

/// Compiles the shader if it has changed. One that fails is reported as an "OSL `word` node" and leaves the attributes
/// as they are.
void load(Vantor::ApiNode& node, const Source& source, const MObject& mayaNode, const MObject& outAttribute,
          const char* word);

/// Sends each dynamic attribute to the pin of its name. A compute passes its data block, in which they become clean.
void sendParameters(Vantor::ApiNode* node, const MObject& mayaNode, MDataBlock* data = nullptr);

/// Copies the text that the engine's editor left in `node` into the plug. A null node is reported as a missing `what`.
bool storeCode(const Vantor::ApiNode* node, MPlug code, const MString& what);

} // namespace OslShader
