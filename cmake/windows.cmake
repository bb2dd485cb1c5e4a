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
