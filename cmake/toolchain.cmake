# Language, warnings, optimisation and sanitizers, the same for every target.
set(HALCYRA_SANITIZERS "" CACHE STRING "What to pass to -fsanitize; empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  # GLM's vectors are cheap to copy, though not trivial.
  -Wno-range-loop-construct
  # libstdc++ 12 calls a deprecated function of its own inside std::stable_sort.
  -Wno-deprecated-declarations
  # Game rules give the same results on every machine.
  -ffp-contract=off -fwrapv
  -gline-tables-only -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(HALCYRA_SANITIZERS)
  add_compile_options(-fsanitize=${HALCYRA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${HALCYRA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings checkouts in different folders share their results.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  # CMake would also name the header's source, by an absolute path that ccache takes as it stands.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()
