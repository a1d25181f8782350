# find_package(brix): the imported target brix::brix, with what it links.
include(CMakeFindDependencyMacro)
find_dependency(PkgConfig)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(CHAFA REQUIRED IMPORTED_TARGET chafa)
find_dependency(X11)
find_dependency(PNG)
find_dependency(ZLIB)
include(${CMAKE_CURRENT_LIST_DIR}/brixTargets.cmake)
