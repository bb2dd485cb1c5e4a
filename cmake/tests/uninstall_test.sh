#!/usr/bin/env bash
# Checks tools/uninstall.sh against installs of a built BUILD_FOLDER:
#
#   uninstall_test.sh BUILD_FOLDER
#
# Everything happens in one temporary folder, whose whole tree (every entry with its
# kind, mode, size and content) is compared before and after:
#  - an install into a new prefix, then another install elsewhere (a stand-in for
#    /usr, as a package build leaves it in build/install_manifest.txt), then the
#    uninstall: the prefix goes, and the other install is left whole;
#  - a prefix that already held folders and files of its own, installed into twice:
#    the uninstall leaves exactly what was there before;
#  - a file the user put into a folder the install made stays, with its folders;
#  - an install under DESTDIR, removed through the prefix under DESTDIR;
#  - the refusals: a prefix with no list, and lists that lead out of the prefix or
#    hold a line of no kind; each gives one line on standard error, status 1, and
#    removes nothing.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
uninstall=$root/tools/uninstall.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The whole tree under the folder $1, one line an entry, sorted.
tree_of() {
  (cd "$1" && find . -mindepth 1 -printf '%y %m %s %p\n' | LC_ALL=C sort) > "$2"
  (cd "$1" && find . -type f -exec cksum {} + | LC_ALL=C sort) >> "$2"
}

install_into() {
  cmake --install "$build" --prefix "$1" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install --prefix $1 failed"; }
}

# Runs the uninstall of the prefix $2 and requires status 0 and one line; $1 says what.
uninstall_ok() {
  if ! bash "$uninstall" "$2" > "$work/said" 2> "$work/errors"; then
    fail "$1: the uninstall failed: $(cat "$work/errors")"
  elif [ "$(grep -c '' "$work/said")" -ne 1 ] || [ -s "$work/errors" ]; then
    fail "$1: the uninstall did not say one line: $(cat "$work/said" "$work/errors")"
  fi
}

# Requires the tree of the folder $2 to be the one kept in $3; $1 says what.
same_tree() {
  tree_of "$2" "$work/tree_now"
  if ! diff "$3" "$work/tree_now" > "$work/tree.diff"; then
    fail "$1: the tree changed (< before, > after):"
    head -20 "$work/tree.diff" >&2
  fi
}

top=$work/top
mkdir -p "$top"
echo "== a new prefix, and another install made after it"
tree_of "$top" "$work/tree_before"
install_into "$top/prefix"
install_into "$top/usr"
tree_of "$top/usr" "$work/usr_before"
[ -s "$top/prefix/share/structure-demos/installed_files" ] || fail "the install kept no list"
grep -q "^$top/usr/" "$build/install_manifest.txt" ||
  fail "build/install_manifest.txt does not name the later install, as the case needs"
uninstall_ok "a new prefix" "$top/prefix"
[ ! -e "$top/prefix" ] || fail "a new prefix: the prefix the install made is still there"
same_tree "a new prefix: the later install" "$top/usr" "$work/usr_before"
rm -rf "$top/usr"
same_tree "a new prefix" "$top" "$work/tree_before"

echo "== a prefix that held folders and files of its own, installed into twice"
mkdir -p "$top/own/bin" "$top/own/share/man/man1" "$top/own/share/doc/other"
echo mine > "$top/own/bin/mine"
echo page > "$top/own/share/man/man1/mine.1"
tree_of "$top" "$work/tree_before"
install_into "$top/own"
install_into "$top/own"
uninstall_ok "a prefix of its own" "$top/own"
same_tree "a prefix of its own" "$top" "$work/tree_before"

echo "== a file of the user's in a folder the install made"
install_into "$top/kept"
echo data > "$top/kept/share/doc/structure-demos/samples/mine.dat"
uninstall_ok "a file of the user's" "$top/kept"
(cd "$top/kept" && find . | LC_ALL=C sort) > "$work/left"
printf '%s\n' . ./share ./share/doc ./share/doc/structure-demos \
  ./share/doc/structure-demos/samples ./share/doc/structure-demos/samples/mine.dat > "$work/expected_left"
cmp -s "$work/expected_left" "$work/left" ||
  fail "a file of the user's: the uninstall left $(tr '\n' ' ' < "$work/left")"
rm -rf "$top/kept"

echo "== an install under DESTDIR"
tree_of "$top" "$work/tree_before"
DESTDIR=$top/root cmake --install "$build" --prefix /usr/local > "$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "the install under DESTDIR failed"; }
uninstall_ok "under DESTDIR" "$top/root/usr/local"
rm -rf "$top/root/usr"
rmdir "$top/root" 2> /dev/null || fail "under DESTDIR: the uninstall left files in $top/root"
same_tree "under DESTDIR" "$top" "$work/tree_before"

echo "== refusals"
install_into "$top/listed"
list=$top/listed/share/structure-demos/installed_files
cp "$list" "$work/good_list"
mkdir -p "$top/empty" "$top/outside"
echo outside > "$top/outside/file"
tree_of "$top" "$work/tree_before"
# Each row: what, the prefix, then a line put at the top of the list ("-" for none).
while IFS='|' read -r what prefix line; do
  [ "$line" = - ] || { printf '%s\n' "$line" | cat - "$work/good_list" > "$list"; tree_of "$top" "$work/tree_before"; }
  status=0
  bash "$uninstall" "$prefix" > "$work/said" 2> "$work/errors" || status=$?
  if [ "$status" -ne 1 ] || [ "$(grep -c '' "$work/errors")" -ne 1 ] || [ -s "$work/said" ]; then
    fail "$what: status $status, and this: $(cat "$work/said" "$work/errors")"
  fi
  same_tree "$what" "$top" "$work/tree_before"
done << EOF
a prefix with no install|$top/empty|-
a missing prefix|$top/missing|-
a path out through ..|$top/listed|file ../outside/file
a path out through .. in the middle|$top/listed|file bin/../../outside/file
an absolute path|$top/listed|file $top/outside/file
a line of no kind|$top/listed|erase bin
a line without a path|$top/listed|file
EOF

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "the uninstall removes exactly what the installs put there, and refuses what it did not install"
