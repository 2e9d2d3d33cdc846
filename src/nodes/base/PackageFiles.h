// The project's folder of package files, and the scratch graphs that packages pass through.
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <memory>

namespace Vantor {
class ApiRootNodeGraph;
}

namespace PackageFiles {

/// It need not exist.
MStatus getFolder(MString& folder);
MStatus requireFolder(const MString& folder);

/// Creates an empty package file in the folder, under a name that was free, and gives its path. Empty on failure.
MString createScratchFile(const MString& folder, const MString& stem);

bool isSameFile(const MString& one, const MString& other);

enum class Copy { Done, Failed, DestinationInUse };
/// What is at the destination stays as it is unless the whole file arrives.
Copy copy(const MString& source, const MString& destination);

struct GraphDestroyer {
    void operator()(Vantor::ApiRootNodeGraph* graph) const;
};
using ScratchGraph = std::unique_ptr<Vantor::ApiRootNodeGraph, GraphDestroyer>;

/// Null on failure.
ScratchGraph createScratchGraph();

} // namespace PackageFiles
