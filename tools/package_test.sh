#!/usr/bin/env bash
# Builds the packages of a release build and checks what a user gets from them.
#
#   tools/package_test.sh [BUILD_FOLDER]
#
# BUILD_FOLDER (default build, the release preset) must be built. The script
#  - installs it with `cmake --install --strip` into a temporary prefix, checks the
#    layout (bin/, share/man/man1 and man7, share/doc/structure_demos/ with the
#    README and samples/), runs thread_matrix from the installed samples, and
#    removes the install again through install_manifest.txt;
#  - writes the .tar.gz and the .deb with cpack and checks the .deb's fields, lists
#    it with dpkg-deb -c (every program of the program list, from tools/programs.sh,
#    stripped, their pages and the overview page, the README, the samples and, where
#    the build made it, the HTML manual of doc/html/ with its index.html; the .tar.gz
#    must hold the same files), extracts it with dpkg-deb -x and runs from
#    there one report program in the installed samples folder and one interactive
#    program without a terminal, which must say good-bye at once.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

programs=$("$root/tools/programs.sh" | sort)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }

# The files a package must hold under its prefix, one a line, sorted.
{
  for program in $programs; do echo "bin/$program"; done
  for program in $programs; do echo "share/man/man1/$program.1"; done
  echo share/man/man7/structure_demos.7
  echo share/doc/structure_demos/README.md
  for sample in "$root"/samples/*; do echo "share/doc/structure_demos/samples/${sample##*/}"; done
  if [ -d "$build/doc/html" ]; then
    (cd "$build/doc/html" && find . -type f) | sed 's|^\./|share/doc/structure_demos/html/|'
  fi
} | sort > "$work/expected_files"
if [ -d "$build/doc/html" ] && ! grep -qx 'share/doc/structure_demos/html/index.html' "$work/expected_files"; then
  fail "the build's HTML manual in $build/doc/html has no index.html"
fi

# Compares a list of installed files (relative to the prefix) with the expected one.
check_files() {
  local what=$1 listing=$2
  if ! diff "$work/expected_files" "$listing" > "$work/files.diff"; then
    fail "$what does not hold the expected files (< expected, > found):"
    cat "$work/files.diff" >&2
  fi
}

# Each program must be stripped of its symbol table.
check_stripped() {
  local what=$1 bin=$2 program
  for program in $programs; do
    if readelf -S "$bin/$program" | grep -q '\.symtab'; then
      fail "$what: $program is not stripped"
    fi
  done
}

# Runs the installed thread_matrix in the installed samples folder and compares its
# report with the build's own program on samples/.
check_report_runs() {
  local what=$1 prefix=$2
  (cd "$root/samples" && "$build/bin/thread_matrix") > "$work/expected_report"
  if ! (cd "$prefix/share/doc/structure_demos/samples" && "$prefix/bin/thread_matrix") \
      > "$work/report" 2> "$work/report_errors"; then
    fail "$what: thread_matrix ended with a failure: $(cat "$work/report_errors")"
  elif ! cmp -s "$work/expected_report" "$work/report"; then
    fail "$what: thread_matrix printed another report in the installed samples folder"
  fi
}

echo "== plain install"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip > /dev/null
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) > "$work/installed_files"
check_files "the install" "$work/installed_files"
check_stripped "the install" "$prefix/bin"
check_report_runs "the install" "$prefix"
if command -v man > /dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man1/thread_matrix.1" > "$work/page" 2> /dev/null || true
  for section in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" EXAMPLES DIAGNOSTICS "SEE ALSO"; do
    grep -q "^$section\$" "$work/page" || fail "man -l thread_matrix.1 shows no $section"
  done
fi
xargs rm < "$build/install_manifest.txt"
left=$(find "$prefix" -type f | wc -l)
[ "$left" -eq 0 ] || fail "removing the files of install_manifest.txt left $left files"

echo "== packages"
(cd "$root" && cpack --preset release > "$work/cpack.log") || { cat "$work/cpack.log" >&2; exit 1; }
deb=$build/packages/structure-demos_${version}_$(dpkg --print-architecture).deb
tgz=$build/packages/structure-demos-$version-$(uname -s)-$(uname -m).tar.gz
for package in "$deb" "$tgz"; do
  [ -f "$package" ] || { echo "cpack wrote no $package" >&2; exit 1; }
done

# The control fields of the .deb.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = structure-demos ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = misc ] || fail "Section is '$(field Section)'"
case $(field Maintainer) in
  *"<"*@*">") ;;
  *) fail "Maintainer '$(field Maintainer)' has no address" ;;
esac
description_lines=$(field Description | wc -l)
[ "$description_lines" -ge 3 ] || fail "Description has no long description"
if field Description | awk 'length > 80 { found = 1 } END { exit !found }'; then
  fail "Description has lines longer than 80 characters"
fi

# What dpkg-deb -c lists, and what the .tar.gz holds, relative to the prefix.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort > "$work/deb_files"
check_files "the .deb" "$work/deb_files"
tar -tzf "$tgz" | grep -v '/$' | sed 's|^[^/]*/||' | sort > "$work/tgz_files"
check_files "the .tar.gz" "$work/tgz_files"

extracted=$work/extracted
dpkg-deb -x "$deb" "$extracted"
check_stripped "the .deb" "$extracted/usr/bin"
check_report_runs "the .deb" "$extracted/usr"

# An interactive program without a terminal answers its first prompt as if q had
# been pressed; setsid takes the controlling terminal away.
status=0
setsid -w "$extracted/usr/bin/list_sorted" < /dev/null > "$work/session" 2>&1 || status=$?
printf 'Command:  \nGood-bye!' > "$work/expected_session"
if [ "$status" -ne 0 ] || ! cmp -s "$work/expected_session" "$work/session"; then
  fail "list_sorted from the .deb, without a terminal, ended with status $status and printed:"
  cat -A "$work/session" >&2
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "packages $(basename "$deb") and $(basename "$tgz"): contents, fields and runs as expected"
