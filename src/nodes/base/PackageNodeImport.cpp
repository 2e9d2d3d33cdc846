// The two ways into a package node's "vpakData": from a file, and from the edited child graph.
#include "core/Report.h"
#include "nodes/base/PackageFiles.h"
#include "nodes/base/PackageNode.h"
#include "render/RenderManager.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MFileObject.h>
#include <vantor/ApiNodeGraph.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

using namespace Vantor;

MString PackageNodeBase::aboutNode(const MString& problem) const
{
    return "Vantor: " + problem + " (node " + inQuotes(m_Self.name()) + ")";
}

bool PackageNodeBase::setText(const MString& text)
{
    return checked(MPlug(m_Self.thisMObject(), m_TextAttribute).setString(text),
                   aboutNode("Error setting plug value") + ": ");
}

bool PackageNodeBase::importVpakFile(MString& path)
{
    std::string withSlashes = path.asChar();
    std::ranges::replace(withSlashes, '\\', '/');
    path = withSlashes.c_str();
    if (path.length() == 0)
        return setText("");

    // From here on a failure changes nothing: Maya would go on showing the former graph, and the scene would
    // lose it once saved.
    MString folder;
    if (!PackageFiles::getFolder(folder))
        return reportError(aboutNode("Error obtaining workpace path") + ".");
    MString file = path;
    std::optional<PackageFiles::StagedCopy> copy;
    const bool copies = m_Kind.alwaysCopies || !NodeVantorSettings::m_Settings.unpackVpakResources;
    if (copies && !copyToPackageFolder(file, folder, copy))
        return false;

    MString text;
    MPlug plug(m_Self.thisMObject(), m_TextAttribute);
    const MString previous = plug.asString();
    if (!readPackage(copy ? copy->file() : file, folder, text) || !setText(text))
        return false;
    if (copy && !copy->keep()) {
        plug.setString(previous);
        return reportCopyError(*copy);
    }
    if (m_Kind.alwaysCopies && copy) {
        // Lets go of what the engine holds of the former package, whose file has just been replaced.
        const ScopedLock lock(m_Lock);
        clearGraph();
    }
    path = file;
    // A proxy has let go of its former geometry by now, and nothing else would compute it during the render.
    if (RenderManager::isRendering())
        m_Node.refreshVntNode();
    return true;
}

bool PackageNodeBase::readPackage(const MString& file, const MString& folder, MString& text)
{
    const PackageFiles::ScratchGraph graph = PackageFiles::createScratchGraph();
    if (!graph)
        return reportError(aboutNode("Error creating import graph") + ".");
    std::uint32_t version = 0;
    const bool imported = graph->import(file.asUTF8(), version);
    // A newer engine's file may well hold what this one can't read.
    if (version > ApiRootNodeGraph::engineVersion)
        return reportError(aboutNode("The VPAK file is created in higher Vantor version, can't import") + ".");
    if (!imported)
        return reportError(aboutNode("Can't import the VPAK file") + ".");
    if (!deleteUnsupportedNodes(m_Kind, *graph))
        return false;

    text = graph->exportToString(folder.asUTF8(), true).c_str();
    if (text.length() == 0)
        return reportError(aboutNode("Can't translate the VPAK file") + ".");
    return true;
}

bool PackageNodeBase::copyToPackageFolder(MString& path, const MString& folder,
                                          std::optional<PackageFiles::StagedCopy>& copy)
{
    using PackageFiles::Copy;
    MFileObject file;
    if (!file.setRawFullName(path))
        return false;
    const MString source = std::exchange(path, folder + "/" + file.name());
    if (source == path || PackageFiles::isSameFile(source, path))
        return true;

    const Copy result = copy.emplace(path).copyFrom(source);
    if (result == Copy::Unreadable)
        return reportError("Vantor: Error copying VPAK file");
    // Going on with the file that is there would import a package that the user did not choose.
    return result == Copy::Done || reportCopyError(*copy);
}

bool PackageNodeBase::reportCopyError(const PackageFiles::StagedCopy& copy) const
{
    const MString error = "Vantor: Error copying VPAK file";
    if (!m_Kind.alwaysCopies)
        return reportError(error);
    MString reason;
    switch (copy.error()) {
    case EACCES:
    case EPERM:
    case EROFS:
        reason = copy.isFolderRefused() ? "the package folder is read-only" : "the destination file is read-only";
        break;
    case EISDIR: reason = "the destination is a folder"; break;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: reason = "there is no space left for the destination file"; break;
    default: reason = std::strerror(copy.error());
    }
    return reportError(error + ": " + reason + ": " + inQuotes(copy.destination()));
}

bool PackageNodeBase::storeGraphChanges()
{
    PackageFiles::ScratchGraph copy;
    {
        // Not for longer, since setting the text can start a compute.
        const ScopedLock lock(m_Lock);
        ApiNodeGraph* graph = graphOfLinker();
        if (!graph || !deleteUnsupportedNodes(m_Kind, *graph, m_Node.m_pVntNode))
            return false;
        if (!(copy = PackageFiles::createScratchGraph()))
            return reportError(aboutNode("Error creating import graph") + ".");
        if (!copy->copyItemTree(m_Node.m_pVntNode))
            return reportError(aboutNode("Can't import the given nodes-tree") + ".");
    }
    const std::string text = copy->exportToString(nullptr, true);
    if (text.empty())
        return reportError(aboutNode("Can't translate the given nodes-tree") + ".");
    return setText(text.c_str());
}
