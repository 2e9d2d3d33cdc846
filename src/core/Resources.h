// The files below src/resources, which the build embeds in the library. They go by file name, without their folder.
#pragma once

#include <span>
#include <string_view>

class MStatus;

struct Resource {
    std::string_view name;
    std::string_view bytes; // followed by a NUL
};

/// Defined in the source that cmake/EmbedResources.cmake writes.
std::span<const Resource> embeddedResources();

/// The content of an embedded file, text or binary; empty when there is none of that name.
std::string_view resourceText(std::string_view name);

/// Runs an embedded MEL script. A name that is not embedded is a failure.
MStatus runResourceScript(std::string_view name);
