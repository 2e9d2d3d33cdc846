/*
 * Hands a shader's source to the engine node, compiles it when something changed, and mirrors its
 * pins as dynamic attributes on the Maya node. There is no cache on this side: the name, code and
 * compile state held by the engine node decide whether load() has work to do. Values flow to the
 * pins through sendParameters(), and edited code flows back to the Maya plug through storeCode().
 */
#include "nodes/base/OslShader.h"

#include "core/Report.h"
#include "nodes/base/DynamicPins.h"
#include "nodes/base/FileNode.h"
#include "nodes/base/Plugs.h"
#include "render/RenderManager.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnDependencyNode.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace OslShader {
namespace {

// These two return whether the node has to compile.

bool handOverFile(ApiNode& node, const Source& source)
{
    if (!FileNode::sendName(node, FileNode::inWorkspace(source.file), source.reload))
        return false;
    node.set<int>(Attr::OslCompileState, OslCompileState::Pending, false);
    return true;
}

bool handOverCode(ApiNode& node, const MString& code)
{
    // Clearing the file name comes first, and its result matters even when the code is equal. With
    // code A, then a file, then code A again, the text matches but the file's shader was the last
    // one in use, so true is returned and load() evaluates.
    const bool hadFile = FileNode::sendName(node, "");
    if (node.getString(Attr::OslCode) == code.asUTF8())
        return hadFile;
    node.clearAnim(Attr::OslCode);
    node.set(Attr::OslCode, code.asUTF8(), false);
    node.set<int>(Attr::OslCompileState, OslCompileState::Pending, false);
    return true;
}

bool hasFailed(const ApiNode& node)
{
    return node.getInt(Attr::OslCompileState) == OslCompileState::Failed;
}

} // namespace

void load(ApiNode& node, const Source& source, const MObject& mayaNode, const MObject& outAttribute, const char* word)
{
    const bool hasFile = source.file.length() > 0;
    if (!(hasFile ? handOverFile(node, source) : handOverCode(node, source.code))) {
        // The engine's editor may have compiled this code, with new parameters. Broken code may never have had pins,
        // and mirroring none would remove the attributes that the scene has saved.
        if (!hasFile && !hasFailed(node))
            Utils::createDynInputs(&node, mayaNode, outAttribute);
        return;
    }

    // The state is examined only after evaluating, so that it tells of this compile and not of an
    // earlier one.
    node.evaluate();
    if (hasFailed(node))
        reportError(MString("Vantor: Failed to compile OSL ") + word + " node:\n" +
                    node.getString(Attr::OslCompileMessage).c_str());
    else
        Utils::createDynInputs(&node, mayaNode, outAttribute);
    // Reached after a failed compile too, so a running render is updated in both cases.
    if (RenderManager::isRendering())
        ApiChangeManager::update();
}

void sendParameters(ApiNode* node, const MObject& mayaNode, MDataBlock* data)
{
    const MFnDependencyNode fnNode(mayaNode);
    for (unsigned i = 0, count = fnNode.attributeCount(); i < count; ++i) {
        const MPlug plug(mayaNode, fnNode.attribute(i));
        // Static attributes are no shader parameters. Children are skipped because a compound is
        // sent whole through its parent plug.
        if (plug.isNull() || !plug.isDynamic() || plug.isChild())
            continue;
        // Reading through the data block comes before sending, so that Maya brings the input up to
        // date and passes on its next change.
        if (data)
            data->inputValue(plug);
        Utils::setOutNodePinFromDynamicPlug(node, mayaNode, plug, Plugs::source(plug));
        if (data)
            data->setClean(plug);
    }
}

bool storeCode(const ApiNode* node, MPlug code, const MString& what)
{
    const MString inNode = " (node " + inQuotes(MFnDependencyNode(code.node()).name()) + ")";
    if (!node)
        return reportError("Vantor: No " + what + " node found" + inNode + ".");

    // This counts as the user's edit, whose notification brings the shader's parameters up to date.
    const MStatus status = code.setString(node->getString(Attr::OslCode).c_str());
    return checked(status, "Vantor: Error setting " + inQuotes(code.name()) + " plug value" + inNode + ": ");
}

} // namespace OslShader
