#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (qtbase and qtmultimedia, and libpng) from Debian's source
# packages with mingw-w64, once per machine: the result is kept in a cache folder outside the
# checkout, named by a key of the Qt version, the compiler, the options and this folder's
# patches, so that later runs only print where it is.
#   build-qt.sh            builds what is missing, then prints the prefix
#   build-qt.sh --prefix   prints the prefix the current key names (built or not)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/cmake/windows-toolchain.cmake
jobs=${JOBS:-$(nproc)}

qt_version=6.4.2
if [ -n "${NUMORA_WINDOWS_CACHE:-}" ]; then
  cache=$NUMORA_WINDOWS_CACHE
elif [ -w /var/cache ]; then
  cache=/var/cache/numora
else
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/numora
fi

qtbase_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # No OpenGL, Vulkan or Direct2D (the program paints with the raster engine), so neither the
  # DirectWrite font engine, which Qt builds only with Direct2D, nor dynamic OpenGL.
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF -DFEATURE_dbus=OFF
  -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_ssl=OFF
  -DFEATURE_schannel=OFF -DFEATURE_tabletevent=OFF
  # Qt's own FreeType, for the offscreen platform the widget tests use.
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_network=ON -DFEATURE_testlib=ON -DFEATURE_printsupport=ON
)

compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)
shopt -s nullglob
patches=("$here"/qt-patches/*.patch)
shopt -u nullglob
key=$( { echo "$qt_version $compiler"; printf '%s\n' "${qtbase_options[@]}";
         cat "${patches[@]}"; } | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-mingw-$key

if [ "${1:-}" = --prefix ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# One build at a time, in one work folder; one left by a build of another key starts anew.
work=$cache/work
if [ "$(cat "$work/.key" 2>/dev/null)" != "$key" ]; then
  rm -rf "$work"
fi
mkdir -p "$work"
echo "$key" > "$work/.key"
log=$work/build.log
echo "Building Qt $qt_version for Windows once for this machine (about 30 minutes): $prefix" >&2
echo "  log: $log" >&2
# From here on everything goes to the log; a failing step ends the script with the log's end.
# The prefix, printed at the end, still goes to the caller's output (3); failures to its error
# output (4).
exec 3>&1 4>&2 > "$log" 2>&1
trap 'status=$?; if [ $status != 0 ]; then
        echo "Qt for Windows failed to build; the end of $log:" >&4; tail -n 40 "$log" >&4; fi' EXIT
# Sources: Debian's own, unpacked with its patches applied, then this project's patches.
if [ ! -f "$work/src/.unpacked" ]; then
  rm -rf "$work/src"
  bash "$here/fetch-debian-source.sh" "$work/src" qt6-base qt6-multimedia libpng1.6
  for patch in "${patches[@]}"; do
    name=$(basename "$patch")
    dir=$(ls -d "$work/src/${name%%_*}"-*/ | head -n1)
    echo "applying $name to $dir"
    patch -d "$dir" -p1 --forward < "$patch"
  done
  touch "$work/src/.unpacked"
fi
qtbase_src=$(ls -d "$work"/src/qt6-base-*/ | head -n1)
multimedia_src=$(ls -d "$work"/src/qt6-multimedia-*/ | head -n1)
libpng_src=$(ls -d "$work"/src/libpng1.6-*/ | head -n1)

# Windows' import libraries have lower-case names; Qt Multimedia asks for some with capitals
# (-lMfplat), as Windows' case-insensitive file systems allow. A folder of links under the
# names asked for stands in for that here, for headers too (below).
shim=$work/case-shim
mkdir -p "$shim/include" "$shim/lib"
mingw=/usr/x86_64-w64-mingw32
for lib in "$mingw"/lib/lib*.a; do
  base=$(basename "$lib" .a); base=${base#lib}
  for upper in "${base^}" "${base^^}"; do
    [ "$upper" = "$base" ] || ln -sf "$lib" "$shim/lib/lib$upper.a"
  done
done

# ccache, where the machine has it, keeps a second build (another key) short.
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
common=(-G Ninja "${launcher[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_CXX_FLAGS="-isystem $shim/include" -DCMAKE_C_FLAGS="-isystem $shim/include"
        -DCMAKE_EXE_LINKER_FLAGS="-L$shim/lib" -DCMAKE_SHARED_LINKER_FLAGS="-L$shim/lib"
        -DCMAKE_MODULE_LINKER_FLAGS="-L$shim/lib")

cmake -S "$qtbase_src" -B "$work/qtbase" "${common[@]}" "${qtbase_options[@]}"
cmake --build "$work/qtbase" -j "$jobs"
cmake --install "$work/qtbase"

# Qt Multimedia's sources name some Windows headers and one of Qt's own with capitals
# (Mferror.h, "QUrl.h"): links under those names to the lower-case files.
grep -rhoE '#include [<"][A-Za-z0-9_]*[A-Z][A-Za-z0-9_]*\.h[>"]' "$multimedia_src/src" \
  | sed -E 's/#include [<"](.*)[>"]/\1/' | sort -u | while read -r header; do
    lower=$(echo "$header" | tr 'A-Z' 'a-z')
    for dir in "$mingw/include" "$prefix"/include/Qt*; do
      if [ -f "$dir/$lower" ] && [ ! -f "$dir/$header" ]; then
        ln -sf "$dir/$lower" "$shim/include/$header"
        break
      fi
    done
  done

# Media Foundation's libraries, which Qt Multimedia looks for by capitalised names (Mf, Mfplat):
# given by their files, as the case-sensitive search does not find them.
mingw_lib=/usr/x86_64-w64-mingw32/lib
wmf_libraries=()
for pair in STRMIIDS:strmiids AMSTRMID:amstrmid DMOGUIDS:dmoguids UUID:uuid MSDMO:msdmo \
            OLE32:ole32 OLEAUT32:oleaut32 MF:mf MFUUID:mfuuid MFPLAT:mfplat MFCORE:mfcore \
            PROPSYS:propsys; do
  wmf_libraries+=("-DWMF_${pair%%:*}_LIBRARY=$mingw_lib/lib${pair#*:}.a")
done
cmake -S "$multimedia_src" -B "$work/qtmultimedia" "${common[@]}" "${wmf_libraries[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_wmf=ON \
  -DQt6ShaderTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6ShaderTools
cmake --build "$work/qtmultimedia" -j "$jobs"
cmake --install "$work/qtmultimedia"

# libpng, which the program reads its pictures with; zlib is Debian's mingw one.
cmake -S "$libpng_src" -B "$work/libpng" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DPNG_TESTS=OFF \
  -DPNG_STATIC=OFF -DPNG_EXECUTABLES=OFF -DPNG_FRAMEWORK=OFF -DSKIP_INSTALL_PROGRAMS=ON
cmake --build "$work/libpng" -j "$jobs"
cmake --install "$work/libpng"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix" >&3
