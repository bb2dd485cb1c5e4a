#!/usr/bin/env bash
# A plain install made under umask 077 gives what it makes the modes of the packages:
# every folder rwxr-xr-x, every program (bin/ and libexec/) rwxr-xr-x, every other
# file rw-r--r--; and another user can draw with it: run as root, where setpriv and
# the user nobody exist, nobody runs structure_pictures from that install on a program
# with built-in data, in a folder of nobody's own.
#
#   check_install_modes.sh BUILD
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The test's own folder is open to all, as /usr/local is; the install is not made more
# open than its umask lets it be.
chmod 755 "$work"
prefix=$work/prefix
(umask 077 && cmake --install "$build" --prefix "$prefix") > "$work/install.log" 2>&1 ||
  { echo "the install failed:" >&2; cat "$work/install.log" >&2; exit 1; }
failures=0
fault() {
  echo "$1" >&2
  failures=$((failures + 1))
}

while IFS= read -r -d '' entry; do
  relative=${entry#"$prefix"}
  if [ -L "$entry" ]; then
    continue
  elif [ -d "$entry" ]; then
    expected=755
  else
    case $relative in
      /bin/* | /libexec/*) expected=755 ;;
      *) expected=644 ;;
    esac
  fi
  mode=$(stat -c %a "$entry")
  [ "$mode" = "$expected" ] || fault "${relative:-the prefix} is $mode, not $expected"
done < <(find "$prefix" -print0)

if [ "$(id -u)" -eq 0 ] && command -v setpriv > /dev/null && id nobody > /dev/null 2>&1; then
  mkdir "$work/nobody"
  chown nobody "$work/nobody"
  (cd "$work/nobody" && TMPDIR=$work/nobody setpriv --reuid=nobody --regid="$(id -g nobody)" \
    --clear-groups "$prefix/bin/structure_pictures" hash_probe) > "$work/nobody.out" 2> "$work/nobody.err"
  status=$?
  [ "$status" -eq 0 ] && [ -s "$work/nobody/hash_probe.html" ] ||
    fault "the user nobody could not draw from the install: status $status: $(cat "$work/nobody.err")"
else
  echo "not run as root with setpriv and the user nobody: the modes alone are checked"
fi

[ "$failures" -eq 0 ] || { echo "$failures faults" >&2; exit 1; }
echo "the install under umask 077 gives the packages' modes"
