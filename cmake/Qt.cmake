pkg_check_modules(Qt REQUIRED Qt5Widgets)

# Links `target` with Qt 5, and lets its sources below the given folders, and no others, include Qt's headers.
function(use_qt target)
    collect_sources(sources ${ARGN})
    list(TRANSFORM Qt_INCLUDE_DIRS PREPEND -isystem OUTPUT_VARIABLE includes)
    # Qt wants -fPIC in programs too.
    set_property(SOURCE ${sources} APPEND PROPERTY COMPILE_OPTIONS ${includes} -fPIC -DQT_NO_KEYWORDS)
    target_link_libraries(${target} PRIVATE ${Qt_LINK_LIBRARIES})
endfunction()
