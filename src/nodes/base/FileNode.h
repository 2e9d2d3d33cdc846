// What the nodes that hand a file to the engine have in common: their attributes, file names and archive entries.
//
// A described input that is used as a file name is registered with Maya's file path editor without more ado.
#pragma once

#include "nodes/base/EditorLayout.h"
#include "nodes/base/Input.h"

#include <maya/MStringArray.h>

#include <string>

class MDataBlock;
class MPlug;
class NodeVantorBase;
struct FrameWindow;

namespace FileNode {

/// "File", and the trigger "ReloadFile".
Input fileInput(MObject& attribute);
Input reloadInput(MObject& attribute);

/// Decides the filter of the file browser and what the "Reload" button does.
enum class Kind { Ies, Image, Volume, Osl, Lut };
/// The editor rows of "File", and of the three attributes of a sequence.
EditorRows fileRow(Kind kind);
EditorRows sequenceRows();

/// A failure is only reported.
void registerWithPathEditor(const MString& typeName, const MString& attributeName);

/// Puts the project's folder in front of a relative path. An empty one stays empty.
MString inWorkspace(const MString& path);

/// Whether the trigger is set. It fires once, so this resets it.
bool takeReloadRequest(MDataBlock& data, const MObject& reloadFile);

/// Makes the engine node load this one file, unless it holds it already and no reload is asked for. Returns whether it
/// sent anything. Like the others below, it leaves evaluating the node to the caller.
bool sendName(Vantor::ApiNode& node, const MString& path, bool reload = false);

/// A class's attributes "useFrameExtension", "frameExtension" and "frameOffset".
struct Sequence {
    const MObject& isOn;
    const MObject& frame;
    const MObject& offset;
};

/// Appends the name of the sequence's file at each sample of the window.
MStatus appendSequenceNames(const MObject& node, const Sequence& sequence, const MString& path,
                            const FrameWindow& window, std::vector<std::string>& names);

/// When the engine has to read its files again, besides when a single name has changed.
enum class Reload { Never, WithAnimatedNames, Always };

/// Sends the file plug of `node` to its engine node: a name for each sample when it is a sequence or animated, and
/// otherwise as sendName() does. Fails for an empty frame window.
MStatus sendNames(NodeVantorBase& node, MDataBlock& data, const MPlug& file, const Sequence& sequence, Reload reload);

/// The names as the engine takes them. They point into `names`.
std::vector<const char*> asEngineTexts(const std::vector<std::string>& names);

/// The entry of one file plug for MPxNode::getFilesToArchive(); none when it can't be read. With `markSequence`, a
/// name with a zero-padded frame number gets a "*".
MStringArray filesToArchive(const MPlug& file, bool shortName, bool unresolvedName, bool markSequence = false);

} // namespace FileNode
