#!/bin/sh
# Runs a program of the Windows build under Wine, as the build's tests do. Needs flock
# (Linux's util-linux), which keeps tests started together from making two prefixes.
#
#   run_under_wine.sh PREFIX PROGRAM [ARGUMENT...]
#
# PREFIX is the build's own Wine prefix (a folder in the build folder, never one in
# the user's home). The first run makes it, holding a lock so that tests started in
# parallel wait for one another; every later run only starts the program. Wine's own
# diagnostics are switched off (WINEDEBUG=-all) and the making of the prefix writes to
# PREFIX.log, so standard output and standard error are the program's alone.
set -u
prefix=$1
shift
case $prefix in
  /*) ;;
  *) prefix=$(pwd)/$prefix ;;   # Wine takes only an absolute prefix
esac
WINEPREFIX=$prefix
WINEDEBUG=-all
WINEARCH=win64
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEARCH WINEDLLOVERRIDES

if [ ! -f "$prefix/.made" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.made" ]; then
      rm -rf "$prefix"
      mkdir "$prefix" &&
        wineboot --init >"$prefix.log" 2>&1 </dev/null &&
        wineserver --wait &&
        touch "$prefix/.made"
    fi
  ) 9>"$prefix.lock"
  if [ ! -f "$prefix/.made" ]; then
    echo "run_under_wine.sh: cannot make the Wine prefix $prefix (see $prefix.log)" >&2
    exit 125
  fi
fi
exec wine "$@"
