# What the Windows build (cmake/mingw-w64-x86_64.cmake, preset windows) adds to the
# Linux one.
#
# Every executable is linked -static: the C++ runtime, libgcc and winpthreads go
# inside each .exe, so a program runs from any folder with no MinGW DLL beside it.
add_link_options(-static)

# The printf and scanf family of MinGW-w64 itself, not that of the system runtime
# (msvcrt), whose %f stops at 17 significant digits and pads with zeros: MinGW-w64's
# prints the exact decimal value rounded to nearest with ties to even, as the GNU C
# library does, so every Real of a report prints as on Linux. Its C++ library already
# asks for it; defined here, every source gets it whatever it includes first.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)

# Tests run under Wine from this Linux machine: tests/run_under_wine.sh starts the
# program in a Wine prefix of this build folder, made at the first run.
set(WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${PROJECT_SOURCE_DIR}/tests/run_under_wine.sh ${WINE_PREFIX})

# GoogleTest is built here for the target system from the sources of Debian's
# googletest package; the unit tests link GTest::gtest_main as on Linux.
if(BUILD_TESTING)
  set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources built for the Windows tests")
  # GoogleTest's own options, given as plain variables that its option() calls take
  # (policy CMP0077), so nothing is forced into this build's cache.
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
