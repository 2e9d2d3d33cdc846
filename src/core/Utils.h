// Free functions that several areas of the plug-in share. Those that call Maya belong on its main thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class MFnTransform;
class MMatrix;
class MObject;
class MPlug;
class MStatus;
class MString;
class MStringArray;
namespace Vantor {
class ApiNode;
class ApiNodeGraph;
} // namespace Vantor

namespace Utils {

/// The CRC-32 of zlib and PNG, and its lookup table.
extern const std::array<std::uint64_t, 256> crc_32_tab;
std::uint32_t CRC32(const char* data, std::uint64_t length);

/// Wall-clock time.
std::int64_t timeMicroseconds();

/// The path of `subPath` below the system's temporary folder; its last level is created. `clear` deletes the regular
/// files in it, but only when it really lies below that folder, which other programs share.
std::string getTempDir(bool clear, const char* subPath);

/// Writes frame + offset over the frame number in a file name, if it has one: "a.0001.exr", "a.0001", "a0001.exr".
void getSequenceFileName(MString& fileName, int frame, int offset);
/// Whether the file name has such a number, and it begins with a zero.
bool hasPaddedFrameNumber(const MString& fileName);

/// Projects an image texture through a camera, so that it fills the frame's width or, with `fitVertically`, keeps its
/// aspect and fills the height. A scale counts only when above 0; `upAngle` (radians) turns the up vector about z.
void mapImageTexToCamera(Vantor::ApiNode* texture, Vantor::ApiNode* camera, Vantor::ApiNode* target, bool fitVertically,
                         float scaleX, float scaleY, float upAngle);

/// A path in the form that MPxNode::getFilesToArchive's flags ask for. False when Maya refuses the path.
bool getArchiveName(const MString& path, bool shortName, bool unresolvedName, MString& name);

/// Appends the files that the nodes of a graph and its sub-graphs name. The flags are MPxNode::getFilesToArchive's.
bool collectFilesFromGraph(const Vantor::ApiNodeGraph* graph, MStringArray& files, bool shortName, bool unresolvedName,
                           bool markSequence);

/// Whether Maya's time warp is on and driven. `warpedTime` then becomes the plug that maps scene time to warped time.
bool timeWarpEnabled(MPlug& warpedTime);

MStatus connectAttr(const MPlug& source, const MPlug& destination, bool force);
MStatus disconnectAttr(const MPlug& source, const MPlug& destination);

/// A null object and kInvalidParameter when nothing has that name.
MObject getObjFromName(const MString& name, MStatus* status = nullptr);

/// The node's writable user-defined attributes.
MStringArray listDynWriteAttributes(const MString& nodeName);

/// Composes a transform's local matrix from its plugs.
bool calculateTransformMatrix(const MFnTransform& transform, MMatrix& result);

} // namespace Utils
