#!/bin/sh
# Installs the build into a temporary prefix (with a space in its name) and builds programs
# against it three ways: an example in C with pkg-config, one in C++ with the CMake package, and
# a program that reports its fonts with brixcc, and an old C++ exercise with brixcc. Each runs headless from a folder of its own; the
# fonts must come from the installed share folder.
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
for f in include/brix/graphics.h include/brix/conio.h include/brix/dos.h include/brix/bios.h \
  include/brix/alloc.h include/brix/iostream.h lib/libbrix_void_main.a \
  include/brix/brix_compat.h lib/libbrix.a lib/pkgconfig/brix.pc lib/cmake/brix/brixConfig.cmake \
  share/brix/BRIX256.BGI share/brix/TRIP.CHR share/brix/BOLD.CHR bin/brixcc; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done

# The game in C with pkg-config, whose answer quotes the space for the shell.
flags=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs brix)
eval "cc \"\$source/examples/catch_game.c\" -o \"\$scratch/game\" $flags"

# The chart in C++ with the CMake package.
mkdir "$scratch/package"
cat >"$scratch/package/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(chart CXX)
find_package(brix REQUIRED)
add_executable(chart "$source/examples/sales_chart.cpp")
target_link_libraries(chart PRIVATE brix::brix)
CMAKE
cmake -S "$scratch/package" -B "$scratch/package/build" -DCMAKE_PREFIX_PATH="$prefix" \
  >"$scratch/package.log" 2>&1 && cmake --build "$scratch/package/build" >>"$scratch/package.log" 2>&1 ||
  { cat "$scratch/package.log" >&2; fail "the CMake package does not build the chart"; }
cp "$scratch/package/build/chart" "$scratch/chart"

# The font report with the wrapper, as C and as C++.
"$prefix/bin/brixcc" "$program" -o "$scratch/fonts_c" || fail "brixcc does not build C"
cp "$program" "$scratch/installed_program.cpp"
"$prefix/bin/brixcc" "$scratch/installed_program.cpp" -o "$scratch/fonts_cxx" ||
  fail "brixcc does not build C++"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
out=$(printf '\033[C' | "$scratch/game" 2>/dev/null) || fail "the game ended with a failure"
case $out in "Caught "*) ;; *) fail "the game printed '$out'" ;; esac
printf 'x' | "$scratch/chart" 2>/dev/null || fail "the chart ended with a failure"
for p in fonts_c fonts_cxx; do
  out=$(printf 'k' | "$scratch/$p" 2>&1) || fail "$p ended with a failure: $out"
  [ "$out" = "fonts 0 0, key 107" ] || fail "$p printed '$out'"
done

# An old C++ exercise (void main, <iostream.h>, <alloc.h>, <bios.h>) with the wrapper, in one
# step and compiled and linked apart.
exercise="$source/tests/install/school_exercise.cpp"
"$prefix/bin/brixcc" "$exercise" -o "$scratch/exercise" || fail "brixcc does not build void main"
"$prefix/bin/brixcc" -c "$exercise" -o "$scratch/exercise.o" &&
  "$prefix/bin/brixcc" "$scratch/exercise.o" -o "$scratch/exercise_linked" ||
  fail "brixcc does not link void main compiled apart"
for p in exercise exercise_linked; do
  out=$(printf 'k' | "$scratch/$p" 2>&1) || fail "$p ended with a failure: $out"
  [ "$out" = "key 256b, xab" ] || fail "$p printed '$out'"
done

# An old C++ main without a type builds with the wrapper (the compiler only warns).
printf '#include <iostream.h>\nmain() { cout << "untyped main" << endl; return 0; }\n' \
  >"$scratch/untyped_main.cpp"
"$prefix/bin/brixcc" "$scratch/untyped_main.cpp" -o "$scratch/untyped_main" 2>/dev/null ||
  fail "brixcc does not build a main without a type"
[ "$("$scratch/untyped_main")" = "untyped main" ] || fail "the untyped main printed something else"

# A C void main ends with status 0 through the wrapper, not with what a register held.
"$prefix/bin/brixcc" "$source/tests/classic_headers/void_main.c" -o "$scratch/void_main_c" ||
  fail "brixcc does not build a C void main"
"$scratch/void_main_c" </dev/null 2>/dev/null || fail "a C void main ended with status $?"

# The fonts come from the installed folder: without its copy of font 10 the program has none.
rm "$prefix/share/brix/BOLD.CHR"
out=$(printf 'k' | "$scratch/fonts_c" 2>&1)
[ "$out" = "fonts 0 -8, key 107" ] || fail "without the installed BOLD.CHR: '$out'"
echo "installed, and built with pkg-config, the CMake package and brixcc"
