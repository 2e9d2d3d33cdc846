// The project's folder of package files, and the scratch graphs that packages pass through.
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <memory>
#include <string>
#include <vector>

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

/// Whether a copy arrived, and if not, which end failed.
enum class Copy { Done, Unreadable, Unwritable };

/// A copy of a file that waits under a scratch name beside its destination until it is known to be good. Until it is
/// kept, and whenever it is not, the destination's folder is as it was: a package that other nodes imported must not
/// give way to one that fails to import.
class StagedCopy {
public:
    explicit StagedCopy(const MString& destination) : m_Destination(destination) {}
    ~StagedCopy();
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    /// Creates the destination's folder, and those above it, when they are missing.
    Copy copyFrom(const MString& source);
    /// The copy while it waits, else the destination.
    const MString& file() const { return m_Waiting.length() > 0 ? m_Waiting : m_Destination; }
    const MString& destination() const { return m_Destination; }
    /// Puts the copy, if one waits, in the destination's place.
    bool keep();
    /// The `errno` of what kept the copy from the destination: of an unwritable copy, or one that was not kept.
    int error() const { return m_Error; }
    /// The folder took no new file, whatever the destination's own state.
    bool isFolderRefused() const { return m_bFolderRefused; }

private:
    Copy unwritable();

    MString m_Destination, m_Waiting;
    int m_Error = 0;
    bool m_bFolderRefused = false;
    /// The folders that the copy had to create, the deepest first.
    std::vector<std::string> m_CreatedFolders;
};

struct GraphDestroyer {
    void operator()(Vantor::ApiRootNodeGraph* graph) const;
};
using ScratchGraph = std::unique_ptr<Vantor::ApiRootNodeGraph, GraphDestroyer>;

/// Null on failure.
ScratchGraph createScratchGraph();

} // namespace PackageFiles
