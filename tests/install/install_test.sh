#!/bin/sh
# Installs the build into a temporary prefix (with a space in its name) and builds a program
# against it three ways: with pkg-config, with the CMake package, and with brixcc. Each must
# find the fonts in the installed share folder from a folder of its own, headless.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brix-install-XXXXXX")
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix with space"
program="$source/tests/install/installed_program.c"

fail() {
  echo "install test: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
for f in include/brix/graphics.h include/brix/conio.h include/brix/dos.h \
  include/brix/brix_compat.h lib/libbrix.a lib/pkgconfig/brix.pc lib/cmake/brix/brixConfig.cmake \
  share/brix/BRIX256.BGI share/brix/TRIP.CHR share/brix/BOLD.CHR bin/brixcc; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done

# With pkg-config, whose answer quotes the space for the shell.
flags=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs brix)
eval "cc \"\$program\" -o \"\$scratch/by_pkg_config\" $flags"

# With the CMake package.
mkdir "$scratch/package"
cat >"$scratch/package/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(installed_program C)
find_package(brix REQUIRED)
add_executable(by_cmake_package "$program")
target_link_libraries(by_cmake_package PRIVATE brix::brix)
CMAKE
cmake -S "$scratch/package" -B "$scratch/package/build" -DCMAKE_PREFIX_PATH="$prefix" \
  >"$scratch/package.log" 2>&1 && cmake --build "$scratch/package/build" >>"$scratch/package.log" 2>&1 ||
  { cat "$scratch/package.log" >&2; fail "the CMake package does not build the program"; }
cp "$scratch/package/build/by_cmake_package" "$scratch/by_cmake_package"

# With the wrapper, as C++.
cp "$program" "$scratch/installed_program.cpp"
"$prefix/bin/brixcc" "$scratch/installed_program.cpp" -o "$scratch/by_brixcc" ||
  fail "brixcc does not build the program"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
for p in by_pkg_config by_cmake_package by_brixcc; do
  out=$(printf 'k' | "$scratch/$p" 2>&1) || fail "$p ended with a failure: $out"
  [ "$out" = "fonts 0 0, key 107" ] || fail "$p printed '$out'"
done

# The fonts come from the installed folder: without its copy of font 10 the program has none.
rm "$prefix/share/brix/BOLD.CHR"
out=$(printf 'k' | "$scratch/by_brixcc" 2>&1)
[ "$out" = "fonts 0 -8, key 107" ] || fail "without the installed BOLD.CHR: '$out'"
echo "installed, and built three ways"
