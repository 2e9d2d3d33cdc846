/*
 * Sends the file name of a node to its engine node, as one constant name or as one name for each
 * sample of the frame window. sendNames() chooses between the two: a sequence builds its names
 * from a pattern and the frame number, and an animated name is read anew at each sample time.
 * Relative paths are completed with the Maya project first. The remaining functions supply the
 * matching inputs, editor rows and archive entries.
 */
#include "nodes/base/FileNode.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "core/Utils.h"
#include "nodes/base/NodeVantor.h"

#include <maya/MAnimUtil.h>
#include <maya/MDGContext.h>
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFileObject.h>
#include <maya/MPlug.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace FileNode {
namespace {

/// Unlike a sequence, an animated name does not follow the time warp.
MStatus appendAnimatedNames(const MPlug& file, const FrameWindow& window, std::vector<std::string>& names)
{
    // One name is added for each sample, in order. After a failure the list is incomplete, and
    // sendNames() drops it.
    for (const double frame : window.sampleTimes()) {
        MString path;
        if (const MStatus status = file.getValue(path, MDGContext(MTime(frame, MTime::uiUnit()))); !status)
            return status;
        names.emplace_back(inWorkspace(path).asUTF8());
    }
    return MS::kSuccess;
}

} // namespace

Input fileInput(MObject& attribute)
{
    return fileNameInput(attribute, {"File", "f", "File"});
}

Input reloadInput(MObject& attribute)
{
    // This is a trigger rather than a value, hence not keyable; takeReloadRequest() reads it and
    // lowers it again.
    return boolInput(attribute, {"ReloadFile", "rlf", "Reload file"}, kNotSent, false).keyable(false);
}

EditorRows fileRow(Kind kind)
{
    const std::string number = std::to_string(static_cast<int>(kind));
    // The number travels inside the procedure names, since the words after them are taken as
    // attributes of the node.
    return customRow("AEFileAttrNew " + number, "AEFileAttrReplace " + number, {"File"});
}

EditorRows sequenceRows()
{
    return customRow("AEattrVntImSeqNew", "AEattrVntImSeqReplace", {"Val"});
}

void registerWithPathEditor(const MString& typeName, const MString& attributeName)
{
    // An error that filePathEditor raises is swallowed by catchQuiet and does not reach checked().
    checked(runMel("catchQuiet(`filePathEditor -registerType " + melQuote(typeName + "." + attributeName) +
                   " -typeLabel " + melQuote(typeName) + "`)"),
            "Vantor: Error registering " + inQuotes(typeName) + " node for file path editor: ");
}

MString inWorkspace(const MString& path)
{
    MString root;
    // An empty path stays empty, or it would turn into the project folder. If the project cannot
    // be asked, the path is returned as it came.
    if (path.length() == 0 || MFileObject::isAbsolutePath(path) || !runMel("workspace -expandName \"\";", root))
        return path;
    // No separator is added, so the root has to end with one: "/proj/" and "tex/a.png" give
    // "/proj/tex/a.png".
    return root + path;
}

bool takeReloadRequest(MDataBlock& data, const MObject& reloadFile)
{
    MDataHandle trigger = data.inputValue(reloadFile);
    if (!trigger.asBool())
        return false;
    // Lowered at once, so that one press counts as one request.
    trigger.setBool(false);
    return true;
}

bool sendName(ApiNode& node, const MString& path, bool reload)
{
    // An animation may well begin with this very name.
    if (!reload && !node.isAnimated(Attr::FileName) && node.getString(Attr::FileName) == path.asUTF8())
        return false;
    // The old animation is removed before the constant name is set.
    node.clearAnim(Attr::FileName);
    node.set(Attr::FileName, path.asUTF8(), false);
    node.set(Attr::Reload, true, false);
    return true;
}

MStatus appendSequenceNames(const MObject& node, const Sequence& sequence, const MString& path,
                            const FrameWindow& window, std::vector<std::string>& names)
{
    const MString pattern = inWorkspace(path);
    const MPlug framePlug(node, sequence.frame);
    int offset = 0;
    MStatus status = MPlug(node, sequence.offset).getValue(offset);
    // The offset is read once, the frame number at every sample. The first failure, also that of
    // the offset, stays in `status` and makes the remaining calls do nothing.
    window.forEachSample([&](MDGContext& context) {
        int frame = 0;
        if (!status || !(status = framePlug.getValue(frame, context)))
            return;
        // A fresh copy each time, because the frame number is written into the string itself.
        MString name = pattern;
        Utils::getSequenceFileName(name, frame, offset);
        names.emplace_back(name.asUTF8());
    });
    return status;
}

MStatus sendNames(NodeVantorBase& node, MDataBlock& data, const MPlug& file, const Sequence& sequence, Reload reload)
{
    const FrameWindow window = node.frameWindow();
    if (window.sampleTimes().empty())
        return MS::kFailure;
    MStatus status;
    const MString path = data.inputValue(file, &status).asString();
    if (!status)
        return status;

    const bool isSequence = data.inputValue(sequence.isOn).asBool();
    // The sequence switch wins over an animated name: the pattern is then the path as it is now.
    if (!isSequence && !MAnimUtil::isAnimated(file, false)) {
        sendName(*node.m_pVntNode, inWorkspace(path), reload == Reload::Always);
        return MS::kSuccess;
    }

    std::vector<std::string> names;
    status = isSequence ? appendSequenceNames(file.node(), sequence, path, window, names)
                        : appendAnimatedNames(file, window, names);
    if (!status)
        return status;
    // The engine gets pointers into `names`, which has to stay unchanged until the call returns.
    node.m_pVntNode->setAnim(Attr::FileName, *window.timeSampling, asEngineTexts(names).data(), names.size(), false);
    // Animated names are not compared with the previous ones, so anything but Never reloads. A
    // constant name is reloaded when it changed or on Always.
    if (reload != Reload::Never)
        node.m_pVntNode->set(Attr::Reload, true, false);
    return MS::kSuccess;
}

std::vector<const char*> asEngineTexts(const std::vector<std::string>& names)
{
    std::vector<const char*> texts;
    // The pointers are borrowed: changing or moving a string in `names` makes them invalid.
    for (const std::string& name : names)
        texts.push_back(name.c_str());
    return texts;
}

MStringArray filesToArchive(const MPlug& file, bool shortName, bool unresolvedName, bool markSequence)
{
    MStringArray files;
    MString path, name;
    // The list holds one entry at most, and none if the path cannot be read or yields no archive
    // name. The padding is looked for in the stored path, not in the name derived from it.
    if (file.getValue(path) && Utils::getArchiveName(path, shortName, unresolvedName, name))
        files.append(markSequence && Utils::hasPaddedFrameNumber(path) ? name + "*" : name);
    return files;
}

} // namespace FileNode
