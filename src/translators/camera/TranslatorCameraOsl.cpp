// The shaders of the two OSL cameras, which come from a file or from text kept on the Maya camera.
#include "core/Mel.h"
#include "core/Report.h"
#include "core/Scoped.h"
#include "nodes/base/DynamicPins.h"
#include "nodes/base/Plugs.h"
#include "render/RenderManager.h"
#include "translators/camera/TranslatorCamera.h"

#include <maya/MFileObject.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

constexpr const char* kBuiltInShader = "shader OslCamera(\n"
                                       "   output point pos = 0,\n"
                                       "   output vector dir = 0,\n"
                                       "   output float tMax = 1.0/0.0) {\n"
                                       "       pos = P;\n"
                                       "       vector right = cross(I, N);\n"
                                       "       dir = I + right * (u - .5) + N * (v - .5);\n"
                                       "}\n";

MString inWorkspace(const MString& file)
{
    MString root;
    if (MFileObject::isAbsolutePath(file) || !runMel("workspace -expandName \"\";", root))
        return file;
    return root + file;
}

void setFileName(ApiNode& node, const char* file)
{
    node.set(Attr::FileName, file, false);
    node.set(Attr::Reload, true, false);
}

// These two return whether the node has to compile.

bool handOverFile(ApiNode& node, const MString& file, bool reload)
{
    if (!reload && node.getString(Attr::FileName) == file.asUTF8())
        return false;
    setFileName(node, file.asUTF8());
    node.set<int>(Attr::OslCompileState, OslCompileState::Pending, false);
    return true;
}

bool handOverCode(ApiNode& node, const MString& code)
{
    const bool hadFile = !node.getString(Attr::FileName).empty();
    if (hadFile)
        setFileName(node, "");
    if (node.getString(Attr::OslCode) == code.asUTF8())
        return hadFile;
    node.set(Attr::OslCode, code.asUTF8(), false);
    node.set<int>(Attr::OslCompileState, OslCompileState::Pending, false);
    return true;
}

} // namespace

bool TranslatorCamera::requireOslCode(const MObject& camera, MString& code)
{
    MPlug plug(camera, m_CodeAttr);
    if (!plug.getValue(code))
        return false;
    if (code.length() == 0) {
        code = kBuiltInShader;
        const ScopedFlag ownWrite(m_cIgnoreNodeDirtyCallback);
        plug.setString(code);
    }
    return true;
}

bool TranslatorCamera::loadOslShader(ApiNode* oslNode, const MObject& camera)
{
    MString code, file;
    bool reload = false;
    MPlug reloadPlug(camera, m_ReloadFileAttr);
    if (!requireOslCode(camera, code) || !MPlug(camera, m_FileAttr).getValue(file) || !reloadPlug.getValue(reload))
        return false;
    if (reload) {
        const ScopedFlag ownWrite(m_cIgnoreNodeDirtyCallback);
        reloadPlug.setBool(false);
    }
    setUpDynamicPlugs(oslNode, camera, file, reload, code);
    return true;
}

void TranslatorCamera::setUpDynamicPlugs(ApiNode* oslNode, const MObject& camera, const MString& file, bool reload,
                                         const MString& code)
{
    if (file.length() > 0) {
        if (!handOverFile(*oslNode, inWorkspace(file), reload))
            return;
    } else if (!handOverCode(*oslNode, code)) {
        // The engine's editor has compiled this code already, but its parameters may be new.
        Utils::createDynInputs(oslNode, camera, MObject::kNullObj);
        return;
    }

    oslNode->evaluate();
    if (oslNode->getInt(Attr::OslCompileState) == OslCompileState::Failed)
        reportError(MString("Vantor: Failed to compile OSL camera node:\n") +
                    oslNode->getString(Attr::OslCompileMessage).c_str());
    else
        Utils::createDynInputs(oslNode, camera, MObject::kNullObj);
    if (RenderManager::isRendering())
        ApiChangeManager::update();
}

void TranslatorCamera::sendOslParameters() const
{
    const MFnDependencyNode camera(m_Node);
    for (unsigned i = 0, count = camera.attributeCount(); i < count; ++i) {
        const MPlug plug(m_Node, camera.attribute(i));
        if (!plug.isNull() && plug.isDynamic() && !plug.isChild())
            Utils::setOutNodePinFromDynamicPlug(m_pVntNode, m_Node, plug, Plugs::source(plug));
    }
}

bool TranslatorCamera::storeOslCodeChanges(const MObject& camera)
{
    const MString inNode = " (node " + inQuotes(MFnDependencyNode(camera).name()) + ")";
    const ApiNode* node = getVntNode(camera);
    if (!node || (node->type() != Type::OslCamera && node->type() != Type::OslBakingCamera))
        return reportError("Vantor: No camera node found" + inNode + ".");

    // This counts as the user's edit, whose notification brings the shader's parameters up to date.
    MPlug plug(camera, m_CodeAttr);
    const MStatus status = plug.setString(node->getString(Attr::OslCode).c_str());
    return checked(status, "Vantor: Error setting " + inQuotes(plug.name()) + " plug value" + inNode + ": ");
}
