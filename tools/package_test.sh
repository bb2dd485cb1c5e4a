#!/usr/bin/env bash
# Writes the release packages and checks what a user and a distribution get from them.
#
#   tools/package_test.sh [BUILD_FOLDER]
#
# BUILD_FOLDER (default build, the release preset) must be built, in a git checkout.
# The script
#  - installs it with `cmake --install --strip` into a temporary prefix, checks the
#    layout (bin/, share/man/man1 and man7 with the link structure-demos.7,
#    share/doc/structure-demos/ with the README, LICENSE, CHANGELOG.md, samples/
#    and, where the build made it, the HTML manual of doc/html/ with its
#    index.html), runs thread_matrix from the installed samples; after the package
#    workflow has written build/install_manifest.txt anew, removes the install with
#    tools/uninstall.sh, which must leave the folder of the prefix as it was and
#    (traced by strace, where it can run) unlink nothing outside the prefix;
#  - runs the package workflow, which writes into build/packages/ the .tar.gz, the
#    .deb and the source release, each with its .sha256, and SHA256SUMS over the
#    three; checks every checksum;
#  - checks the .deb: its fields, its contents listed with dpkg-deb -c (every
#    program of the program list, from tools/programs.sh, stripped, their pages and
#    the overview page compressed, /usr/share/doc/structure-demos/ with the README,
#    the samples, the HTML manual, the copyright file and changelog.gz, lintian's
#    overrides), the
#    copyright file against LICENSE, the changelog against CHANGELOG.md (through
#    dpkg-parsechangelog), and lintian (-I --pedantic -E), which may report no tag
#    at any level, experimental ones included, and no override that matches nothing; extracts it with dpkg-deb -x and runs
#    from there one report program in the installed samples folder and one
#    interactive program without a terminal, which must say good-bye at once;
#  - checks that the .tar.gz holds the install's files, and that every archive
#    lists its entries sorted, owned by root and dated at the last commit;
#  - writes the packages again under the umasks 022, 027 and 077, which must give the
#    same bytes (cmake/tests/same_under_umask.sh);
#  - builds the packages once more, from a clone of the last commit in another
#    folder, under umask 077, another time zone and locale and (when run as root) as
#    the user nobody, and fails unless it gives the same .deb, .tar.gz, source
#    release and programs as the package workflow did, byte for byte, and no program
#    holds the name of its build folder; where they differ, diffoscope (when
#    installed) shows how. When the checkout has changes that are not committed, the
#    package workflow's packages are not those of the last commit, so a first clone
#    is built for the comparison (under umask 022, in UTC);
#  - checks that the source release holds exactly the files git tracks, extracts it
#    into an empty folder with no git (a git on the PATH that refuses to run) and
#    runs the README's first command there, ./demo, then builds the check workflow's
#    build without the unit tests and runs its golden cases and its checks of the
#    pages and the documents: what the release lacks fails there. The release holds
#    exactly the files git tracks, whose every test the check workflow has built and
#    run already.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
second_root=
trap 'rm -rf "$work" ${second_root:+"$second_root"}' EXIT

git -C "$root" rev-parse --git-dir > /dev/null 2>&1 ||
  { echo "package_test.sh: $root is not a git checkout: the rebuilds are cloned from it" >&2; exit 1; }
command -v lintian > /dev/null ||
  { echo "package_test.sh: lintian not found (Debian, Ubuntu: apt-get install lintian)" >&2; exit 1; }

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

programs=$("$root/tools/programs.sh" | sort)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
commit=$(git -C "$root" rev-parse HEAD)
package_time=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
package=structure-demos
architecture=$(dpkg --print-architecture)

# structure_pictures, the command that draws a reader's own data, with its drawings
# and the parts of its page.
picture_command_files="bin/structure_pictures libexec/$package/draw_structures
  share/$package/page_parts.sh share/$package/step_through.js share/$package/style.css"
# with each program's DESCRIPTION, which the page of a reader's data opens with.
for program in $programs; do
  picture_command_files+=" share/$package/descriptions/$program.part"
done

# The files an install and the .tar.gz must hold under their prefix, and the files of
# the .deb under /usr, one a line, sorted; a link is listed as a file.
{
  for program in $programs; do echo "bin/$program"; done
  for program in $programs; do echo "share/man/man1/$program.1"; done
  for file in $picture_command_files; do echo "$file"; done
  echo share/man/man1/structure_pictures.1
  echo share/man/man7/structure_demos.7
  echo share/man/man7/structure-demos.7
  for document in README.md LICENSE CHANGELOG.md; do echo "share/doc/$package/$document"; done
  for sample in "$root"/samples/*; do echo "share/doc/$package/samples/${sample##*/}"; done
  if [ -d "$build/doc/html" ]; then
    (cd "$build/doc/html" && find . -type f) | sed "s|^\./|share/doc/$package/html/|"
  fi
} | sort > "$work/expected_files"
{
  for program in $programs; do echo "bin/$program"; done
  for program in $programs; do echo "share/man/man1/$program.1.gz"; done
  for file in $picture_command_files; do echo "$file"; done
  echo share/man/man1/structure_pictures.1.gz
  echo share/man/man7/structure_demos.7.gz
  echo share/man/man7/structure-demos.7.gz
  for document in README.md copyright changelog.gz; do echo "share/doc/$package/$document"; done
  for sample in "$root"/samples/*; do echo "share/doc/$package/samples/${sample##*/}"; done
  echo "share/lintian/overrides/$package"
  if [ -d "$build/doc/html" ]; then
    (cd "$build/doc/html" && find . -type f) | sed "s|^\./|share/doc/$package/html/|"
    echo "share/doc-base/$package"
  fi
} | sort > "$work/expected_deb_files"
if [ -d "$build/doc/html" ] && ! grep -qx "share/doc/$package/html/index.html" "$work/expected_files"; then
  fail "the build's HTML manual in $build/doc/html has no index.html"
fi

# Compares a list of files (relative to the prefix) with an expected one.
check_files() {
  local what=$1 expected=$2 listing=$3
  if ! diff "$expected" "$listing" > "$work/files.diff"; then
    fail "$what does not hold the expected files (< expected, > found):"
    cat "$work/files.diff" >&2
  fi
}

# Each program must be stripped of its symbol table and of the compilers' notes.
# So must the drawings in libexec/, beside bin/.
check_stripped() {
  local what=$1 bin=$2 program
  for program in $programs ../libexec/$package/draw_structures; do
    readelf -S "$bin/$program" > "$work/sections"
    if grep -q -e '\.symtab' -e '\.comment' "$work/sections"; then
      fail "$what: ${program##*/} is not stripped of .symtab and .comment"
    fi
  done
}

# Runs the installed thread_matrix in the installed samples folder and compares its
# report with the build's own program on samples/.
check_report_runs() {
  local what=$1 prefix=$2 doc=$3
  (cd "$root/samples" && "$build/bin/thread_matrix") > "$work/expected_report"
  if ! (cd "$prefix/share/doc/$doc/samples" && "$prefix/bin/thread_matrix") \
      > "$work/report" 2> "$work/report_errors"; then
    fail "$what: thread_matrix ended with a failure: $(cat "$work/report_errors")"
  elif ! cmp -s "$work/expected_report" "$work/report"; then
    fail "$what: thread_matrix printed another report in the installed samples folder"
  fi
}

# man shows a page with the sections every page has.
check_page() {
  local what=$1 page=$2 section
  command -v man > /dev/null || return 0
  MANWIDTH=80 man -l "$page" > "$work/page" 2> /dev/null || true
  for section in NAME DESCRIPTION "SEE ALSO"; do
    grep -q "^$section\$" "$work/page" || fail "$what: man -l ${page##*/} shows no $section"
  done
}

# An archive's entries, as `tar -tv` lists them on standard input, must come sorted
# by name, owned by root and dated at the last commit (or SOURCE_DATE_EPOCH, where it
# is set). ORDER is "walk" for the order GNU tar's --sort=name gives (a folder's
# entries right after it), which release_archives.cmake writes, or "paths" for the
# paths, a folder's without its last "/", sorted byte by byte, as CPack writes the
# .deb (where doc/structure-demos/ comes after doc-base/).
check_entries() {
  local what=$1 order=$2
  TZ=UTC tar --numeric-owner --full-time -tv -f - > "$work/entries" ||
    { fail "$what: tar cannot list it"; return; }
  awk '{ print $6 }' "$work/entries" > "$work/names"
  if [ "$order" = paths ]; then
    sed 's|/$||' "$work/entries" > "$work/bare_entries"
    awk '{ print $6 }' "$work/bare_entries" > "$work/names"
    LC_ALL=C sort "$work/names" > "$work/sorted_names"
  else
    # With "/" sorting before every other byte, a sort of the whole names gives the
    # order of a walk that sorts each folder.
    sed 's|/|\x01|g' "$work/names" | LC_ALL=C sort | sed 's|\x01|/|g' > "$work/sorted_names"
  fi
  cmp -s "$work/names" "$work/sorted_names" || fail "$what: the entries are not sorted by name"
  if awk '$2 != "0/0" { found = 1 } END { exit !found }' "$work/entries"; then
    fail "$what: entries not owned by root (0/0):"
    awk '$2 != "0/0" && shown++ < 3' "$work/entries" >&2
  fi
  local stamp
  stamp=$(TZ=UTC date -d "@$package_time" '+%Y-%m-%d %H:%M:%S')
  if awk -v stamp="$stamp" '$4 " " $5 != stamp { found = 1 } END { exit !found }' "$work/entries"; then
    fail "$what: entries not dated $stamp UTC, the packages' time:"
    awk -v stamp="$stamp" '$4 " " $5 != stamp && shown++ < 3' "$work/entries" >&2
  fi
}

echo "== plain install"
# The install goes into a prefix in a folder of its own, whose whole tree must be the
# same again after the uninstall, which comes after the package workflow below.
installs=$work/installs
mkdir "$installs"
(cd "$installs" && find . -printf '%y %m %p\n' | LC_ALL=C sort) > "$work/installs_before"
prefix=$installs/prefix
install_list=share/structure-demos/installed_files
cmake --install "$build" --prefix "$prefix" --strip > /dev/null
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) > "$work/installed_files"
{ cat "$work/expected_files"; echo "$install_list"; } | sort > "$work/expected_install"
check_files "the install" "$work/expected_install" "$work/installed_files"
check_stripped "the install" "$prefix/bin"
check_report_runs "the install" "$prefix" "$package"
if command -v man > /dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man1/thread_matrix.1" > "$work/page" 2> /dev/null || true
  for section in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" EXAMPLES DIAGNOSTICS "SEE ALSO"; do
    grep -q "^$section\$" "$work/page" || fail "man -l thread_matrix.1 shows no $section"
  done
fi
check_page "the install" "$prefix/share/man/man7/structure-demos.7"

echo "== packages"
packages=$root/build/packages
(cd "$root" && cmake --workflow --preset package > "$work/workflow.log" 2>&1) ||
  { cat "$work/workflow.log" >&2; echo "the package workflow failed" >&2; exit 1; }

# The uninstall, after the packages have written build/install_manifest.txt anew with
# the paths of /usr: it must remove the install and nothing else. Every unlink and
# rmdir it makes is traced where strace can run, and must lie in the prefix.
grep -q '^/usr/bin/' "$build/install_manifest.txt" ||
  fail "the package workflow no longer leaves /usr paths in install_manifest.txt, the case the uninstall is run in"
uninstall=("$root/tools/uninstall.sh" "$prefix")
if command -v strace > /dev/null && strace -f -o /dev/null true 2> /dev/null; then
  uninstall=(strace -f -qq -e signal=none -e trace=unlink,unlinkat,rmdir -o "$work/removals" "${uninstall[@]}")
fi
"${uninstall[@]}" > "$work/uninstall.log" 2>&1 || fail "the uninstall failed: $(cat "$work/uninstall.log")"
(cd "$installs" && find . -printf '%y %m %p\n' | LC_ALL=C sort) > "$work/installs_after"
check_files "the folder of the install, after the uninstall," "$work/installs_before" "$work/installs_after"
if [ -f "$work/removals" ]; then
  sed -n 's/^[0-9]* *\(unlink\|unlinkat\|rmdir\)(\(AT_FDCWD, \)\{0,1\}"\([^"]*\)".*/\3/p' "$work/removals" |
    sort -u > "$work/removed"
  awk -v prefix="$prefix" 'index($0, prefix) != 1' "$work/removed" > "$work/removed_outside"
  [ -s "$work/removed" ] || fail "strace saw the uninstall remove nothing"
  if [ -s "$work/removed_outside" ]; then
    fail "the uninstall removed files outside $prefix:"
    cat "$work/removed_outside" >&2
  fi
fi

deb_name=${package}_${version}_$architecture.deb
tgz_name=$package-$version-$(uname -s)-$(uname -m).tar.gz
source_name=$package-$version.tar.gz
deb=$packages/$deb_name
tgz=$packages/$tgz_name
source_release=$packages/$source_name
for file in "$deb" "$tgz" "$source_release"; do
  [ -f "$file" ] && [ -f "$file.sha256" ] || { echo "the package workflow wrote no $file and its .sha256" >&2; exit 1; }
done

# Each package's .sha256 and SHA256SUMS, which must name exactly the three.
for file in "$deb" "$tgz" "$source_release"; do
  (cd "$packages" && sha256sum --quiet --strict -c "${file##*/}.sha256") ||
    fail "${file##*/}.sha256 does not match the package"
done
(cd "$packages" && sha256sum --quiet --strict -c SHA256SUMS) || fail "SHA256SUMS does not match the packages"
printf '%s\n' "$deb_name" "$tgz_name" "$source_name" | LC_ALL=C sort > "$work/expected_sums"
awk '{ print $2 }' "$packages/SHA256SUMS" > "$work/summed"
cmp -s "$work/expected_sums" "$work/summed" || fail "SHA256SUMS lists $(tr '\n' ' ' < "$work/summed")"

# The control fields of the .deb.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = misc ] || fail "Section is '$(field Section)'"
maintainer=$(field Maintainer)
case $maintainer in
  "structure_demos "*"<"*@*">") ;;
  *) fail "Maintainer '$maintainer' does not name the project with an address" ;;
esac
# Static programs name the C and C++ libraries built into them.
case $(field Built-Using) in
  *"glibc (= "*"gcc-"*) ;;
  *) fail "Built-Using is '$(field Built-Using)', not glibc and gcc with their versions" ;;
esac
description_lines=$(field Description | wc -l)
[ "$description_lines" -ge 3 ] || fail "Description has no long description"
if field Description | awk 'length > 80 { found = 1 } END { exit !found }'; then
  fail "Description has lines longer than 80 characters"
fi

# What dpkg-deb -c lists, and what the .tar.gz holds, relative to the prefix.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort > "$work/deb_files"
check_files "the .deb" "$work/expected_deb_files" "$work/deb_files"
tar -tzf "$tgz" | grep -v '/$' | sed 's|^[^/]*/||' | sort > "$work/tgz_files"
check_files "the .tar.gz" "$work/expected_files" "$work/tgz_files"
dpkg-deb --fsys-tarfile "$deb" | check_entries "the .deb" paths
gzip -dc "$tgz" | check_entries "the .tar.gz" walk
gzip -dc "$source_release" | check_entries "the source release" walk

extracted=$work/extracted
dpkg-deb -x "$deb" "$extracted"
doc=$extracted/usr/share/doc/$package
check_stripped "the .deb" "$extracted/usr/bin"
check_report_runs "the .deb" "$extracted/usr" "$package"
check_page "the .deb" "$extracted/usr/share/man/man7/structure-demos.7.gz"
check_page "the .deb" "$extracted/usr/share/man/man1/list_sorted.1.gz"
# Every folder that a page's examples `cd` into is one that the .deb holds.
for page in "$extracted"/usr/share/man/man[17]/*.gz; do
  zcat "$page" | sed -n 's/^\$ cd //p' > "$work/page_folders"
  while IFS= read -r folder; do
    [ -d "$extracted$folder" ] || fail "${page##*/} shows 'cd $folder', a folder the .deb does not hold"
  done < "$work/page_folders"
done
link=$(readlink "$extracted/usr/share/man/man7/structure-demos.7.gz" || true)
[ "$link" = structure_demos.7.gz ] || fail "structure-demos.7.gz links to '$link', not structure_demos.7.gz"

# The copyright file: the format's header, LICENSE's copyright line and its text,
# each line indented by a blank and an empty line written " .".
copyright=$doc/copyright
[ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file does not start with the Format line of copyright-format 1.0"
holder=$(sed -n 's/^Copyright (c) //p' "$root/LICENSE")
grep -qx "Copyright: $holder" "$copyright" || fail "the copyright file has no line 'Copyright: $holder'"
grep -qx "Files: \*" "$copyright" || fail "the copyright file has no paragraph 'Files: *'"
sed -n '/^License: Expat$/,/^[A-Za-z-]*:/p' "$copyright" | sed '1d;$d' |
  sed 's/^ //; s/^\.$//' > "$work/licence_text"
sed '1,/^Copyright (c) /d' "$root/LICENSE" | sed '/./,$!d' > "$work/expected_licence_text"
cmp -s "$work/expected_licence_text" "$work/licence_text" ||
  fail "the copyright file's License: Expat does not hold the text of LICENSE"

# The changelog: one entry for each version of CHANGELOG.md, in its order, the newest
# being this version, each signed by the package's maintainer.
zcat "$doc/changelog.gz" > "$work/changelog"
if ! dpkg-parsechangelog -l "$work/changelog" --all > "$work/parsed" 2> "$work/parse_errors" ||
    [ -s "$work/parse_errors" ]; then
  fail "dpkg-parsechangelog cannot read changelog.gz: $(cat "$work/parse_errors")"
fi
sed -n 's/^## \([^ ]*\) .*/\1/p' "$root/CHANGELOG.md" > "$work/expected_versions"
grep '^[a-z]' "$work/changelog" | sed 's/^[^ ]* (\([^)]*\)).*/\1/' > "$work/versions"
cmp -s "$work/expected_versions" "$work/versions" ||
  fail "changelog.gz has the versions $(tr '\n' ' ' < "$work/versions"), CHANGELOG.md $(tr '\n' ' ' < "$work/expected_versions")"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "the newest entry of changelog.gz is not $version"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = "$package" ] ||
  fail "changelog.gz is not the changelog of $package"
grep '^ -- ' "$work/changelog" | grep -v -F -e " -- $maintainer  " > "$work/other_signatures" || true
if [ -s "$work/other_signatures" ]; then
  fail "changelog.gz has entries not signed by the Maintainer, $maintainer"
fi

# Lintian, at every level and with its experimental tags (-I --pedantic -E): any tag
# it reports fails, and so does an override that matches nothing. Overridden tags are
# shown as O: lines, each under its reason (shown here once).
if lintian --fail-on none --display-info --pedantic --display-experimental --show-overrides "$deb" \
    > "$work/lintian" 2> "$work/lintian_errors"; then
  awk '!seen[$0]++ { print "  lintian: " $0 }' "$work/lintian"
  if grep -q -E '^[EWIPX]: ' "$work/lintian"; then
    fail "lintian reports tags on the .deb (E: error, W: warning, I: info, P: pedantic, X: experimental)"
  fi
  if grep -q -E 'unused-override|mismatched-override' "$work/lintian"; then
    fail "lintian has an override that matches nothing"
  fi
else
  fail "lintian cannot check the .deb: $(grep -v 'root privileges' "$work/lintian_errors" || true)"
fi

# An interactive program without a terminal answers its first prompt as if q had
# been pressed; setsid takes the controlling terminal away.
status=0
setsid -w "$extracted/usr/bin/list_sorted" < /dev/null > "$work/session" 2>&1 || status=$?
printf 'Command:  \nGood-bye!' > "$work/expected_session"
if [ "$status" -ne 0 ] || ! cmp -s "$work/expected_session" "$work/session"; then
  fail "list_sorted from the .deb, without a terminal, ended with status $status and printed:"
  cat -A "$work/session" >&2
fi

echo "== the same packages under any umask"
bash "$root/cmake/tests/same_under_umask.sh" "$build" CPackConfig.cmake CPackSourceConfig.cmake |
  sed 's/^/  /' || fail "the packages differ from one umask to another"

echo "== reproducible packages"
# build_clone FOLDER [USER GROUP]: clones the last commit into FOLDER and writes its
# packages there, in build/packages/ as the package workflow does, with the programs
# alone built (the tests are not in the packages); as USER and GROUP (numbers) when
# they are given.
build_clone() {
  local folder=$1 user=${2:-} group=${3:-} status=0
  git clone -q --no-checkout "$root" "$folder"
  git -C "$folder" checkout -q --detach "$commit"
  local steps='cmake --preset release -DBUILD_TESTING=OFF -DBENCHMARKS=OFF && cmake --build build &&
               cpack --preset release && cpack --preset source'
  if [ -n "$user" ]; then
    chown -R "$user:$group" "$folder"
    (cd "$folder" && umask 077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 HOME=$folder \
      setpriv --reuid="$user" --regid="$group" --clear-groups bash -c "$steps") \
      > "$folder.log" 2>&1 || status=$?
  else
    (cd "$folder" && umask 022 && TZ=UTC LC_ALL=C bash -c "$steps") > "$folder.log" 2>&1 || status=$?
  fi
  if [ "$status" -ne 0 ]; then
    tail -30 "$folder.log" >&2
    echo "the build in $folder failed" >&2
    exit 1
  fi
}
# The package workflow's build is the first build, unless the checkout holds changes
# that the clone of the last commit does not.
first=$root
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "  (the checkout has changes that are not committed: a first clone is built)"
  first=$work/first/structure_demos
  mkdir -p "$work/first"
  build_clone "$first"
fi
second_root=$(mktemp -d)
chmod 755 "$second_root"
second=$second_root/another/place/for/the/sources
mkdir -p "${second%/*}"
second_user=
second_group=
if [ "$(id -u)" -eq 0 ] && command -v setpriv > /dev/null && id nobody > /dev/null 2>&1; then
  second_user=$(id -u nobody)
  second_group=$(id -g nobody)
  chown -R "$second_user:$second_group" "$second_root"
else
  echo "  (both builds by $(id -un): only root can build as another user)"
fi
build_clone "$second" $second_user $second_group
compared=0
for file in "$deb_name" "$tgz_name" "$source_name" SHA256SUMS; do
  set -- "$first/build/packages/$file" "$second/build/packages/$file"
  compared=$((compared + 1))
  if ! cmp -s "$1" "$2"; then
    fail "the two builds wrote different $file"
    if command -v diffoscope > /dev/null; then
      diffoscope --text - "$1" "$2" 2>&1 | head -200 >&2 || true
    else
      cmp "$1" "$2" >&2 || true
      echo "(diffoscope, where installed, shows where they differ)" >&2
    fi
  fi
done
for program in $programs; do
  compared=$((compared + 1))
  cmp -s "$first/build/bin/$program" "$second/build/bin/$program" ||
    fail "the two builds made different programs $program"
  for folder in "$first" "$second"; do
    if grep -q -F -e "$folder" "$folder/build/bin/$program"; then
      fail "$program holds the name of the folder it was built in, $folder"
    fi
  done
done
echo "  $compared files compared, built in $first and in $second${second_user:+ as nobody}"

echo "== source release"
tar -tzf "$source_release" | grep -v '/$' | sed 's|^[^/]*/||' | sort > "$work/source_files"
git -C "$root" ls-files | sort > "$work/tracked_files"
check_files "the source release" "$work/tracked_files" "$work/source_files"
dist=$work/dist
mkdir -p "$dist" "$work/no_git"
printf '#!/bin/sh\necho "git: not in a source release" >&2\nexit 127\n' > "$work/no_git/git"
chmod +x "$work/no_git/git"
tar -xzf "$source_release" -C "$dist"
sources=$dist/$package-$version
if [ ! -d "$sources" ] || [ -e "$sources/.git" ]; then
  fail "the source release does not unpack to $package-$version/ without .git"
else
  for command in ./demo "cmake --preset release -DUNIT_TESTS=OFF" "cmake --build --preset release" \
                 "ctest --preset release -L golden|manpages|docs"; do
    log=$work/dist_${command//[^a-z]/_}.log
    # shellcheck disable=SC2086 # each command is its words; the label pattern has no blank
    if ! (cd "$sources" && PATH=$work/no_git:$PATH GIT_CEILING_DIRECTORIES=$dist $command) > "$log" 2>&1; then
      tail -30 "$log" >&2
      fail "'$command' fails in the unpacked source release"
      break
    fi
  done
  grep -h "tests passed" "$work"/dist_*.log | sed 's/^/  source release: /' || true
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "packages $deb_name, $tgz_name and $source_name: contents, fields, lintian, checksums," \
  "reproducible builds, runs and the source release's build as expected"
