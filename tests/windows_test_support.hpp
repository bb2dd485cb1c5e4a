// The POSIX calls that unit tests use and the C library of MinGW-w64 lacks, for the
// Windows build only: add_unit_test puts this header in front of every unit test
// source there. Under Wine a path such as /tmp/name is the host's /tmp/name.
#pragma once

#ifdef _WIN32
#include <cstdlib>
#include <cstring>
#include <direct.h>
#include <io.h>

// Replaces the trailing XXXXXX of `pattern` and makes that folder; the pattern, or
// nullptr when no folder could be made.
inline char* mkdtemp(char* pattern) {
    if (_mktemp_s(pattern, std::strlen(pattern) + 1) != 0 || _mkdir(pattern) != 0) {
        return nullptr;
    }
    return pattern;
}
#endif
