# Language level, warnings, sanitizers and output folders shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(VANTOR_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plug-ins)

# Tables use designated initialisers and leave out the fields whose default they want.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A "unique" symbol pins its library in memory, and dlclose would then leave a plug-in's statics alive.
    add_compile_options(-fno-gnu-unique)
    # GCC 12 warns falsely about std::string concatenation when it optimises (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()

set(VANTOR_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(VANTOR_SANITIZE)
    add_compile_options(-fsanitize=${VANTOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VANTOR_SANITIZE})
endif()

option(VANTOR_FUZZ "Build the libFuzzer programs of tests/fuzz in place of the tests" OFF)
if(VANTOR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(Threads REQUIRED)
find_package(Imath REQUIRED)
find_package(nlohmann_json REQUIRED)
# Debian's CMake package for OpenImageIO names an include folder that does not exist.
find_package(PkgConfig REQUIRED)
pkg_check_modules(OpenImageIO REQUIRED IMPORTED_TARGET OpenImageIO)
