#!/usr/bin/env bash
# Builds the Debian package of a build tree, unpacks it into a scratch root with dpkg -x and
# checks it as a user would meet it: every file in its place and nothing else, dependencies
# that cover every library the programs link, a manual page that renders, a menu entry that
# desktop-file-validate accepts and that names an installed program and icon, and installed
# programs that run. `cmake --install --prefix` must lay out the same files.
#
#   check_package.sh --build-dir DIR --version X.Y.Z [--cpack CPACK] [--cmake CMAKE] [--window]
#
# Prints one line per check and "packaging: PASS" or "packaging: FAIL"; exits 1 on failure.
set -uo pipefail

build_dir=""
version=""
cpack=cpack
cmake=cmake
window=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build-dir) build_dir=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --cpack) cpack=$2; shift 2 ;;
    --cmake) cmake=$2; shift 2 ;;
    --window) window=1; shift ;;
    *) echo "check_package.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [[ -z $build_dir || -z $version ]]; then
  echo "usage: check_package.sh --build-dir DIR --version X.Y.Z [--cpack CPACK] [--cmake CMAKE] [--window]" >&2
  exit 2
fi

failures=0
pass() { echo "ok:   $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
stop() { echo "FAIL: $*"; echo "packaging: FAIL"; exit 1; }
# check DESCRIPTION COMMAND...: one line for the check, by the command's exit status.
check() {
  local what=$1; shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

tools=(dpkg dpkg-deb dpkg-shlibdeps readelf ldd man lexgrog desktop-file-validate timeout "$cpack" "$cmake")
[[ $window -eq 1 ]] && tools+=(xvfb-run)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || stop "$tool is missing (scripts/install-deps.sh installs it)"
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorlaks-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
export LC_ALL=C.UTF-8

# --- The package file -------------------------------------------------------------------
if ! "$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  stop "cpack could not build the package"
fi
arch=$(dpkg --print-architecture)
deb=$scratch/out/vorlaks_${version}_${arch}.deb
made=$(cd "$scratch/out" && ls -- *.deb 2>/dev/null | tr '\n' ' ')
[[ -f $deb ]] || stop "expected vorlaks_${version}_${arch}.deb, cpack made: ${made:-nothing}"
pass "built $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
check "control: Package is vorlaks" test "$(field Package)" = vorlaks
check "control: Version is $version" test "$(field Version)" = "$version"
check "control: Architecture is $arch" test "$(field Architecture)" = "$arch"
depends=$(field Depends)
echo "      Depends: $depends"
# Package names of the Depends field, one a line, without versions or alternatives' bars.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/^ +//; s/ +$//; s/:.*//' | sed '/^$/d')

owners=$(dpkg-deb --contents "$deb" | awk '{print $2}' | sort -u)
check "every entry belongs to root/root" test "$owners" = "root/root"

# --- Files and their places -------------------------------------------------------------
dpkg -x "$deb" "$root" || stop "dpkg -x could not unpack the package"
# The aerodrome directory's data, as data/stations holds it.
station_files=(
  aerodromes_ru.csv airports.LICENSE airports.csv countries.csv countries_ru.csv
  runways-countries.LICENSE runways.csv
)
expected=(
  usr/bin/vorlaks-decode
  usr/share/doc/vorlaks/LICENSE
  usr/share/doc/vorlaks/README.md
  usr/share/man/man1/vorlaks-decode.1.gz
  "${station_files[@]/#/usr/share/vorlaks/stations/}"
)
if [[ $window -eq 1 ]]; then
  expected+=(
    usr/bin/vorlaks
    usr/share/applications/vorlaks.desktop
    usr/share/icons/hicolor/scalable/apps/vorlaks.svg
  )
fi
files_in() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort); }
want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
got=$(files_in "$root")
if [[ $got == "$want" ]]; then
  pass "the package holds exactly the expected files"
else
  fail "the package's files differ from the expected ones (< expected, > in the package):"
  diff <(echo "$want") <(echo "$got") | grep '^[<>]'
fi

# The same layout under any prefix: no install rule may write to an absolute path.
if "$cmake" --install "$build_dir" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1; then
  want_prefix=$(sed 's|^usr/||' <<<"$want")
  check "cmake --install --prefix lays out the same files" test "$(files_in "$scratch/prefix")" = "$want_prefix"
else
  cat "$scratch/install.log"
  fail "cmake --install --prefix failed"
fi

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for doc in README.md LICENSE; do
  check "$doc is the one of the source tree" cmp -s "$root/usr/share/doc/vorlaks/$doc" "$source_dir/$doc"
done
before=$failures
for file in "${station_files[@]}"; do
  cmp -s "$root/usr/share/vorlaks/stations/$file" "$source_dir/data/stations/$file" ||
    fail "the package's stations/$file is not the one of data/stations"
done
[[ $failures -eq $before ]] && pass "the aerodrome data is the one of data/stations"

# --- Programs: dependencies and a clean run path ----------------------------------------
# The Debian package that owns a library file; ldd may name it under /lib or /usr/lib.
owner_of() {
  local path=$1 candidate
  for candidate in "$path" "/usr$path" "${path#/usr}"; do
    dpkg -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1 && return 0
  done
  return 1
}
for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  check "$name is executable" test -x "$program"
  if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fail "$name carries a run path: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
  fi
  libraries=$(ldd "$program")
  if grep -q 'not found' <<<"$libraries"; then
    fail "$name misses libraries: $(grep 'not found' <<<"$libraries" | tr -s ' \t' ' ')"
  fi
  # Every library the program names directly must come from a package in Depends.
  while read -r soname; do
    path=$(awk -v s="$soname" '$1 == s && $2 == "=>" {print $3}' <<<"$libraries")
    package=$(owner_of "$path") || { fail "$name: no Debian package owns $soname ($path)"; continue; }
    if grep -qxF "$package" <<<"$depends_names"; then
      pass "$name: $soname comes with $package, which Depends names"
    else
      fail "$name: $soname comes with $package, which Depends does not name"
    fi
  done < <(readelf -d "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')
done

decode=$root/usr/bin/vorlaks-decode
check "installed vorlaks-decode --version prints $version" \
  test "$("$decode" --version 2>&1)" = "vorlaks-decode $version"
report_out=$("$decode" 'METAR UUEE 151230Z 24005MPS 9999 BKN020CB 05/M02 Q1013 NOSIG' 2>&1)
expected_report='Регулярное сообщение.
Погода UUEE
12:30GMT
Ветер у земли 240 градусов 05 м/с.
Видимость более 10 км.
Рассеянная облачность, нижняя кромка на 610 м.
Температура воздуха 05 гр.Точка росы -02 гр.
Приведенное давление 1013 мБар.
Не ожидается значимых изменений погоды.'
if [[ $report_out == "$expected_report" ]]; then
  pass "installed vorlaks-decode decodes a report"
else
  fail "installed vorlaks-decode decodes a report; it printed:"
  echo "$report_out"
fi

# --- The aerodrome directory ------------------------------------------------------------
check "Depends names tzdata, whose zone database gives aerodromes' local time" \
  grep -qxF tzdata <<<"$depends_names"
# The installed program finds the data from its own folder, under any prefix.
if "$decode" --help | grep -qF -- --station-info; then
  for prefix in "$root/usr" "$scratch/prefix"; do
    info=$(env -u VORLAKS_DATA_DIR "$prefix/bin/vorlaks-decode" --station-info UUEE 2>&1)
    check "vorlaks-decode under ${prefix#"$scratch"/} finds the aerodrome data" \
      grep -qF 'Шереметьево' <<<"$info"
  done
else
  echo "skip: vorlaks-decode has no --station-info yet to show that it finds the aerodrome data"
fi

# --- Manual page ------------------------------------------------------------------------
page=$root/usr/share/man/man1/vorlaks-decode.1.gz
if MANWIDTH=100 MAN_KEEP_FORMATTING= man --warnings -l "$page" >"$scratch/man.txt" 2>"$scratch/man.err" \
    && [[ ! -s $scratch/man.err ]]; then
  pass "man -l renders the manual page without warnings"
else
  fail "man -l renders the manual page without warnings:"
  cat "$scratch/man.err"
fi
# whatis and apropos read the NAME line as lexgrog does.
whatis_line=$(lexgrog "$page" 2>&1)
check "the NAME line reads 'vorlaks-decode - decodes METAR ...' for whatis" \
  grep -qF ': "vorlaks-decode - decodes METAR and SPECI' <<<"$whatis_line"
before=$failures
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS'; do
  grep -qx "$heading" "$scratch/man.txt" || fail "the manual page has no $heading section"
done
# Every option that --help names is documented in the page.
for option in $("$decode" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$option" "$scratch/man.txt" || fail "the manual page does not mention $option"
done
[[ $failures -eq $before ]] && pass "the manual page has its sections and every option of --help"

# --- Menu entry and icon ----------------------------------------------------------------
if [[ $window -eq 1 ]]; then
  entry=$root/usr/share/applications/vorlaks.desktop
  if validation=$(desktop-file-validate --no-hints "$entry" 2>&1) && [[ -z $validation ]]; then
    pass "desktop-file-validate accepts vorlaks.desktop"
  else
    fail "desktop-file-validate rejects vorlaks.desktop: $validation"
  fi
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  check "Exec runs an installed program and passes the file (%f)" \
    test -x "$root/usr/bin/${exec_line%% *}" -a "${exec_line#* }" = "%f"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  check "Icon names the installed icon" \
    test -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"

  # The installed window starts on a real X server with a file to open and keeps running
  # until timeout stops it (status 124); anything else is a crash or an early exit.
  printf 'METAR UUEE 151230Z 24005MPS 9999 Q1013\n' >"$scratch/uuee.txt"
  xvfb-run -a -s '-screen 0 1280x1024x24' env -u QT_QPA_PLATFORM \
    timeout 5 "$root/usr/bin/vorlaks" "$scratch/uuee.txt" >"$scratch/window.log" 2>&1
  status=$?
  if [[ $status -eq 124 ]]; then
    pass "the installed window runs under Xvfb until stopped"
  else
    fail "the installed window ended with status $status before it was stopped:"
    cat "$scratch/window.log"
  fi
fi

if [[ $failures -eq 0 ]]; then
  echo "packaging: PASS"
else
  echo "packaging: FAIL ($failures failed checks)"
  exit 1
fi
