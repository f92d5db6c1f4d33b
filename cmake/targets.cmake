# Targets are made from folders, so a new source file needs no change here.

set(HALCYRA_PRECOMPILED
  <algorithm> <any> <array> <atomic> <bit> <charconv> <chrono> <cmath> <coroutine> <cstring> <deque> <filesystem>
  <functional> <list> <map> <memory> <mutex> <numeric> <optional> <set> <source_location> <span> <string>
  <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Nearly every file of the game includes these, and parsing them is half of its compile time.
set(HALCYRA_GAME_PRECOMPILED
  <base/log.h> <engine/scene/component.h> <engine/scene/global.h> <engine/ui/button.h> <engine/ui/label.h>
  <data/tables/game_tables.h> <net/network_send.h> <world/object_manager.h>)

# Precompiles headers for a target.
function(halcyra_precompile target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  # The compiled header holds its own path, so ccache is given this text to hash in its place, and never caches it.
  set(stem ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
  file(CONFIGURE OUTPUT ${stem}.pch.sum
       CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${FMT_VERSION} ${GTEST_gtest_VERSION}")
  string(MD5 folder ${CMAKE_CURRENT_BINARY_DIR})
  set_source_files_properties(${stem}.cxx PROPERTIES COMPILE_OPTIONS -frandom-seed=${folder})
endfunction()

# The .cpp files under some folders, programs' main files aside.
function(halcyra_sources result)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(folder IN LISTS arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  if(NOT sources)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(halcyra_folder_name result file)
  cmake_path(GET file PARENT_PATH folder)
  cmake_path(GET folder FILENAME name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# An object library, so that the linker drops no component's registration.
function(halcyra_library name)
  halcyra_sources(sources ${ARGN})
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC common_libraries)
  if(name STREQUAL game)
    halcyra_precompile(${name} ${HALCYRA_PRECOMPILED} ${HALCYRA_GAME_PRECOMPILED})
  else()
    halcyra_precompile(${name} ${HALCYRA_PRECOMPILED})
  endif()
  # The inner loops lie in base and engine. The packer's, which paint the content in every build, are optimised under
  # the sanitizers too. For the rest, a quick build is worth more.
  if(name MATCHES "^(base|engine)$" AND NOT HALCYRA_SANITIZERS)
    target_compile_options(${name} PRIVATE -O2)
  elseif(name MATCHES "^(base|engine|pack)$" OR NOT HALCYRA_SANITIZERS)
    target_compile_options(${name} PRIVATE -O1)
  endif()
endfunction()

function(halcyra_program name main)
  cmake_path(ABSOLUTE_PATH main)
  if(NOT EXISTS ${main})
    file(GLOB watched CONFIGURE_DEPENDS ${main})
    return()
  endif()
  add_executable(${name} ${main})
  target_compile_definitions(${name} PRIVATE HALCYRA_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

add_custom_target(layering ALL COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layering ${PROJECT_SOURCE_DIR}
                  COMMENT "Checking that includes point one way")
