// The base of the nodes whose engine graph comes from a package file and is kept, as engine text, in "vpakData".
//
// Such a node owns a child graph of the engine's root graph. Its engine node is that graph's output linker, which keeps
// its identity when the content changes, unless the user deletes it in the engine's graph editor. That happens on the
// editor's thread; all else is for the main thread.
#pragma once

#include "core/Scoped.h"
#include "nodes/base/DescribedNode.h"
#include "nodes/base/PackageFiles.h"
#include "nodes/base/PackagePruning.h"

#include <maya/MMutexLock.h>
#include <maya/MStringArray.h>
#include <vantor/ApiChangeManager.h>

#include <optional>

/// The work of PackageNode, and what the `vantor` command finds such a node by.
class PackageNodeBase {
public:
    /// An empty path empties "vpakData". `path` becomes that of the file that was read, which may be a copy in the
    /// project. A failure is reported and leaves "vpakData", the child graph, the project's package files and `path`
    /// as they were.
    bool importVpakFile(MString& path);
    /// Keeps what the graph editor has made of the child graph. A failure is reported and leaves "vpakData" as it was.
    bool storeGraphChanges();

    /// Computes the node if it has to. Null on failure.
    Vantor::ApiNodeGraph* childGraph();

protected:
    PackageNodeBase(MPxNode& proxy, NodeVantorBase& node, const PackageKind& kind, const MObject& text);
    virtual ~PackageNodeBase();

    static Input describeText(MObject& attribute);
    static EditorRows editButtonRows();
    static EditorRows importButtonRow();

    /// Calls `compute` under the lock, and then lets a running render see the result.
    MStatus computeLocked(MDataBlock& data, const std::function<MStatus()>& compute);
    MStatus requireLinker();
    MStatus rebuildGraph(MDataBlock& data);
    MMutexLock& linkerLock() const { return m_Lock; }
    MStringArray collectFiles(bool shortName, bool unresolvedName, bool markSequence) const;

private:
    static void observerCallback(const Vantor::ApiChangeManager::Event& event, void* self);
    void replaceLinker(Vantor::ApiNode& dying);
    /// Makes a new, observed linker the engine node. On failure there is none, and the graph is destroyed.
    bool createLinker(Vantor::ApiNodeGraph& graph);
    bool loadText(const MString& text, Vantor::ApiNodeGraph& graph);
    /// Reports why there is none. Needs the lock.
    Vantor::ApiNodeGraph* graphOfLinker() const;

    // PackageNodeImport.cpp
    bool readPackage(const MString& file, const MString& folder, MString& text);
    /// `path` becomes the file's place in the folder. `copy` is what waits to take it; none when the file is there
    /// already.
    bool copyToPackageFolder(MString& path, const MString& folder, std::optional<PackageFiles::StagedCopy>& copy);
    /// A proxy also says what kept the copy from its place; a material's message stays the short one it has always
    /// been.
    bool reportCopyError(const PackageFiles::StagedCopy& copy) const;
    void clearGraph();
    bool setText(const MString& text);
    MString aboutNode(const MString& problem) const;

    MPxNode& m_Self;
    NodeVantorBase& m_Node;
    const PackageKind& m_Kind;
    const MObject& m_TextAttribute;
    const Vantor::ApiChangeManager::Observer m_Observer{observerCallback, this};

    /// Guards the engine node, the child graph and the two members below.
    mutable MMutexLock m_Lock;
    /// The output's pin data, and the object that keeps it alive.
    DataVantor* m_pPublished = nullptr;
    MObject m_PublishedData;
};

template <class Base, const PackageKind& kind>
class PackageNode : public Base, public PackageNodeBase {
public:
    static inline MObject m_VpakString;

    PackageNode() : PackageNodeBase(*this, *this, kind, m_VpakString) {}

    static void completeDescription(NodeDescription& description)
    {
        description.pushesChanges = false; // not under the lock
        Base::completeDescription(description);
    }

    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        const auto computeBase = [&] { return Base::compute(plug, data); };
        const bool rebuilds = plug == this->getOutAttribute() && this->isNormalContext(data);
        return rebuilds ? computeLocked(data, computeBase) : computeBase();
    }

    MStringArray getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const override
    {
        return collectFiles(shortName, unresolvedName, markSequence);
    }

protected:
    // The graph editor's thread may replace the linker meanwhile.
    void nodePreRemovalCallback() override
    {
        const ScopedLock lock(linkerLock());
        Base::nodePreRemovalCallback();
    }

    MStatus prepareEngineNode(MDataBlock& /*data*/) override { return requireLinker(); }
    MStatus sendInputs(MDataBlock& data) override { return rebuildGraph(data); }
};
