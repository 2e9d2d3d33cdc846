# Compiles the .mel files of ./scripts into `target`, as host::ui::embeddedScripts().
function(embed_host_scripts target)
    file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scripts/*.mel)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts})
    set(entries "")
    foreach(script ${scripts})
        cmake_path(GET script FILENAME name)
        file(READ ${script} text)
        string(APPEND entries "{\"${name}\", R\"mel(${text})mel\"},\n")
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedScripts.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "ui/UiCommands.h"
std::vector<host::ui::EmbeddedScript> host::ui::embeddedScripts() { return {@entries@}; }
]])
    target_sources(${target} PRIVATE ${source})
endfunction()
