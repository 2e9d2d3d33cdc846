/*
 * Finds embedded files by exact name and runs scripts among them.
 */
#include "core/Resources.h"

#include "core/Mel.h"

#include <algorithm>

std::string_view resourceText(std::string_view name)
{
    const auto resources = embeddedResources();
    const auto found = std::ranges::find(resources, name, &Resource::name);
    return found == resources.end() ? "" : found->bytes;
}

MStatus runResourceScript(std::string_view name)
{
    const std::string_view script = resourceText(name);
    // An embedded but empty script also counts as not found.
    return script.empty() ? MStatus(MS::kNotFound) : runMel(script.data());
}
