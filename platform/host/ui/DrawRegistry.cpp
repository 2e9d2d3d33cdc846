/*
 * Fills and empties the two override maps of DrawRegistry on behalf of MDrawRegistry. Registering
 * goes through add, deregistering through withdraw, and dropCreators clears out creators by their
 * address when their code goes away. The three helpers are templates because the maps differ only
 * in the type of creator.
 */
#include "ui/DrawRegistry.h"

#include "graph/Api.h"

using namespace host;

namespace {

// Fails on a null creator, on an injected failure and on a classification that is already in this
// map. The same classification may still stand once in each map.
template <class Entries, class Creator>
MStatus add(Entries& entries, const char* function, const MString& classification, const MString& registrant,
            Creator creator)
{
    if (!creator || injectedFailure(function, classification.asChar()))
        return MS::kFailure;
    // insert leaves an existing entry as it is, so the first registrant keeps the classification
    // and the second gets kFailure.
    const bool added = entries.insert({classification.asChar(), {registrant.asChar(), creator}}).second;
    return added ? MS::kSuccess : MS::kFailure;
}

// Both names must match: an entry added by registrant "a" stays when "b" asks for its removal.
template <class Entries>
MStatus withdraw(Entries& entries, const MString& classification, const MString& registrant)
{
    const auto entry = entries.find(classification.asChar());
    if (entry == entries.end() || entry->second.registrantId != registrant.asChar())
        return MS::kFailure;
    entries.erase(entry);
    return MS::kSuccess;
}

template <class Entries>
void drop(Entries& entries, const std::function<bool(const void*)>& isGone, std::vector<std::string>& dropped)
{
    std::erase_if(entries, [&](const auto& entry) {
        // The creator is handed over as a bare address, so isGone can judge it without knowing its
        // type.
        const bool gone = isGone(reinterpret_cast<const void*>(entry.second.creator));
        // The name is copied here because erase_if destroys the entry once the predicate returns
        // true.
        if (gone)
            dropped.push_back(entry.first);
        return gone;
    });
}

} // namespace

// Draw overrides come first in the result, and a classification dropped from both maps is listed
// twice.
std::vector<std::string> DrawRegistry::dropCreators(const std::function<bool(const void*)>& isGone)
{
    std::vector<std::string> dropped;
    drop(drawOverrides, isGone, dropped);
    drop(shaderOverrides, isGone, dropped);
    return dropped;
}

namespace MHWRender {

MStatus MDrawRegistry::registerDrawOverrideCreator(const MString& drawClassification, const MString& registrantId,
                                                   DrawOverrideCreator creator)
{
    return add(service<DrawRegistry>().drawOverrides, "MDrawRegistry::registerDrawOverrideCreator", drawClassification,
               registrantId, creator);
}

MStatus MDrawRegistry::deregisterDrawOverrideCreator(const MString& drawClassification, const MString& registrantId)
{
    return withdraw(service<DrawRegistry>().drawOverrides, drawClassification, registrantId);
}

MStatus MDrawRegistry::registerShaderOverrideCreator(const MString& drawClassification, const MString& registrantId,
                                                     ShaderOverrideCreator creator)
{
    return add(service<DrawRegistry>().shaderOverrides, "MDrawRegistry::registerShaderOverrideCreator",
               drawClassification, registrantId, creator);
}

MStatus MDrawRegistry::deregisterShaderOverrideCreator(const MString& drawClassification, const MString& registrantId)
{
    return withdraw(service<DrawRegistry>().shaderOverrides, drawClassification, registrantId);
}

} // namespace MHWRender
