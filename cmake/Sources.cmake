# Sets `variable` to every .cpp file below the given folders, so that a new file needs no edit of the build.
function(collect_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Lets the users of `target` include <folder/...> from ./include, and none of that folder's siblings.
function(publish_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/include/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} INTERFACE ${root})
endfunction()
