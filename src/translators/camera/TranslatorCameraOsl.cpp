// The shaders of the two OSL cameras, which come from a file or from text kept on the Maya camera.
#include "core/Scoped.h"
#include "nodes/base/OslShader.h"
#include "translators/base/NodePluginData.h"
#include "translators/camera/TranslatorCamera.h"

#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

// A pinhole camera: rays start at P, and the middle of the image, where u and v are 0.5, looks
// straight along I. Towards the edges the direction leans by up to half of `right` and half of N.
constexpr const char* kBuiltInShader = "shader OslCamera(\n"
                                       "   output point pos = 0,\n"
                                       "   output vector dir = 0,\n"
                                       "   output float tMax = 1.0/0.0) {\n"
                                       "       pos = P;\n"
                                       "       vector right = cross(I, N);\n"
                                       "       dir = I + right * (u - .5) + N * (v - .5);\n"
                                       "}\n";

} // namespace

bool TranslatorCamera::requireOslCode(const MObject& camera, MString& code)
{
    MPlug plug(camera, m_CodeAttr);
    if (!plug.getValue(code))
        return false;
    if (code.length() == 0) {
        code = kBuiltInShader;
        // Keeps the dirty callback from taking this write for an edit by the user.
        const ScopedFlag ownWrite(m_cIgnoreNodeDirtyCallback);
        plug.setString(code);
    }
    return true;
}

bool TranslatorCamera::loadOslShader(ApiNode& oslNode, const MObject& camera, bool force)
{
    MString code, file;
    bool reload = false;
    MPlug reloadPlug(camera, m_ReloadFileAttr);
    // All three plugs are read before anything is recorded or reset, so a failure leaves the node
    // and its record as they were.
    if (!requireOslCode(camera, code) || !MPlug(camera, m_FileAttr).getValue(file) || !reloadPlug.getValue(reload))
        return false;

    // An edit is not always followed by its idle event: a script may render at once, and batch mode has none.
    NodePluginData& given = NodePluginData::require(oslNode);
    // Both the file and the text must match, and a pending reload always goes through.
    if (!force && !reload && given.m_OslFile == file.asUTF8() && given.m_OslCode == code.asUTF8())
        return true;
    // Recorded before loading, so a shader that does not compile is not tried again at each
    // translation, but only after an edit, a reload or with `force`.
    given.m_OslFile = file.asUTF8();
    given.m_OslCode = code.asUTF8();

    // The reload plug works like a button and is reset once it has been seen. The local copy stays
    // true, so that load() below still learns of it.
    if (reload) {
        const ScopedFlag ownWrite(m_cIgnoreNodeDirtyCallback);
        reloadPlug.setBool(false);
    }
    OslShader::load(oslNode, {file, reload, code}, camera, MObject::kNullObj, "camera");
    return true;
}

void TranslatorCamera::sendOslParameters() const
{
    OslShader::sendParameters(m_pVntNode, m_Node);
}

bool TranslatorCamera::storeOslCodeChanges(const MObject& camera)
{
    const ApiNode* node = getVntNode(camera);
    // Goes by the type of the engine node rather than by `vntCamType`, which may have changed
    // since the node was made.
    const bool isOsl = node && (node->type() == Type::OslCamera || node->type() == Type::OslBakingCamera);
    return OslShader::storeCode(isOsl ? node : nullptr, MPlug(camera, m_CodeAttr), "camera");
}
