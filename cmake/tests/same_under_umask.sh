#!/usr/bin/env bash
# Writes the packages of a built BUILD_FOLDER once under each of the umasks 022, 027
# and 077 and requires the same bytes of each package every time:
#
#   same_under_umask.sh BUILD_FOLDER CONFIG...
#
# CONFIG names the CPack configurations of the build folder to write with
# (CPackConfig.cmake for the .tar.gz and the .deb, or the .zip of the Windows build;
# CPackSourceConfig.cmake for the source release). The packages are written into a
# temporary folder, with SOURCE_DATE_EPOCH fixed, so that only the umask changes
# between the three.
set -uo pipefail

build=$(cd "$1" && pwd)
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1798070400}
failures=0

for mask in 022 027 077; do
  for config in "$@"; do
    if ! (cd "$build" && umask "$mask" && cpack --config "$config" -B "$work/$mask") \
        > "$work/$mask-${config%.cmake}.log" 2>&1; then
      tail -20 "$work/$mask-${config%.cmake}.log" >&2
      echo "FAILED: cpack --config $config under umask $mask" >&2
      exit 1
    fi
  done
done

packages=$(cd "$work/022" && find . -maxdepth 1 -type f ! -name '*.sha256' ! -name SHA256SUMS | sort)
[ -n "$packages" ] || { echo "FAILED: cpack wrote no package" >&2; exit 1; }
for package in $packages; do
  for mask in 027 077; do
    if ! cmp -s "$work/022/$package" "$work/$mask/$package"; then
      echo "FAILED: ${package#./} under umask $mask differs from the one under 022" >&2
      case $package in
        *.deb) diff <(dpkg-deb -c "$work/022/$package") <(dpkg-deb -c "$work/$mask/$package") | head -20 >&2 ;;
        *.tar.gz) diff <(tar -tvzf "$work/022/$package") <(tar -tvzf "$work/$mask/$package") | head -20 >&2 ;;
        *.zip) diff <(unzip -Zl "$work/022/$package") <(unzip -Zl "$work/$mask/$package") | head -20 >&2 ;;
      esac
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "$(echo "$packages" | wc -l) packages, the same bytes under umasks 022, 027 and 077:" $packages
