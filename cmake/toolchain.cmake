set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers  # designated initialisers leave fields out on purpose
    -Wno-restrict                    # g++ 12 warns falsely about "text" + std::string
    -ffp-contract=off                # the same seed and input must give the same run everywhere
)

find_program(CCACHE ccache)
if(CCACHE)
    # Lets precompiled headers be cached, and all checkouts on a machine share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

option(BUILD_BY_FOLDER "Compile each folder as one unit, which is several times faster" ON)

# The units that CMake can make itself hold absolute paths, so no other checkout could use what they put into the cache.
# A file that has definitions of its own stays apart.
function(build_by_folder target)
    get_target_property(files ${target} SOURCES)
    foreach(file IN LISTS files)
        get_source_file_property(definitions ${file} COMPILE_DEFINITIONS)
        if(BUILD_BY_FOLDER AND file MATCHES "\\.cpp$" AND NOT definitions)
            cmake_path(ABSOLUTE_PATH file)
            cmake_path(GET file PARENT_PATH folder)
            cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
            string(MAKE_C_IDENTIFIER ${folder} unit)
            file(RELATIVE_PATH included ${CMAKE_CURRENT_BINARY_DIR} ${file})
            list(APPEND units ${unit})
            string(APPEND includes_of_${unit} "#include \"${included}\"\n")
            set_source_files_properties(${file} PROPERTIES HEADER_FILE_ONLY ON)
        endif()
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${unit}.cpp CONTENT "${includes_of_${unit}}")
        target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${unit}.cpp)
    endforeach()
endfunction()

# Sets `result` to every source file in and below the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
