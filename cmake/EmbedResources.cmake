# Run as a script: writes OUTPUT, a C++ source that holds the bytes of every file named in the file LIST.

cmake_minimum_required(VERSION 3.25)

file(READ ${LIST} paths)
set(rows "")
set(names "")
foreach(path IN LISTS paths)
    cmake_path(GET path FILENAME name)
    if(name IN_LIST names)
        message(FATAL_ERROR "Two resources are named ${name}")
    endif()
    list(APPEND names ${name})
    file(SIZE ${path} size)
    file(READ ${path} bytes HEX)
    string(REGEX REPLACE ".." "\\\\x\\0" bytes "${bytes}")
    string(APPEND rows "    {\"${name}\", {\"${bytes}\", ${size}}},\n")
endforeach()

file(WRITE ${OUTPUT} "// Written by the build from src/resources.
#include \"core/Resources.h\"

static constexpr Resource resources[] = {
${rows}};

std::span<const Resource> embeddedResources()
{
    return resources;
}
")
