# Debian's libraries, grouped by the layer that may include them. scripts/packages.txt lists the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(BASE REQUIRED IMPORTED_TARGET spdlog pugixml libutf8proc)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
  sdl2 egl glesv2 freetype2 stb tinygltf bullet openal theoradec theoraenc vorbisenc vorbis ogg libcurl libzip libxxhash sqlite3 re2)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(GTEST REQUIRED IMPORTED_TARGET gtest gmock)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(common_libraries INTERFACE)
target_include_directories(common_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common_libraries INTERFACE PkgConfig::FMT Threads::Threads)

add_library(base_libraries INTERFACE)
target_link_libraries(base_libraries INTERFACE PkgConfig::BASE)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE Recast Detour DetourCrowd DetourTileCache)

add_library(sandbox_libraries INTERFACE)
target_link_libraries(sandbox_libraries INTERFACE PkgConfig::HTTPLIB ssl crypto)
