# Cross build for Linux on another processor with Debian's cross compilers, the
# programs and tests run under qemu-user:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/linux-cross.cmake -DCROSS_PROCESSOR=aarch64 ...
#
# CROSS_PROCESSOR is the processor as GNU names it (aarch64, s390x, ...): the
# compilers are PROCESSOR-linux-gnu-gcc and -g++ (Debian, Ubuntu: g++-aarch64-linux-gnu,
# g++-s390x-linux-gnu), the target's C library is in /usr/PROCESSOR-linux-gnu, and
# every test starts its program through qemu-PROCESSOR (qemu-user), which finds the
# target's dynamic loader and libraries there (-L) when a program is not static.
# GoogleTest is built for the target from its sources, as in every cross build.
if(NOT CROSS_PROCESSOR)
  message(FATAL_ERROR "cmake/linux-cross.cmake needs CROSS_PROCESSOR, the target's "
                      "processor (aarch64, s390x, ...)")
endif()
# The test programs of try_compile configure with this file too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CROSS_PROCESSOR)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CROSS_PROCESSOR})

set(CROSS_TRIPLET ${CROSS_PROCESSOR}-linux-gnu)
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)   # GoogleTest's project enables C too
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QEMU_USER qemu-${CROSS_PROCESSOR})
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(QEMU_USER)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_USER} -L /usr/${CROSS_TRIPLET})
elseif(NOT in_try_compile AND (NOT DEFINED BUILD_TESTING OR BUILD_TESTING))
  message(FATAL_ERROR "qemu-${CROSS_PROCESSOR} not found: the tests run the programs "
    "under it (Debian, Ubuntu: apt-get install qemu-user), or configure with "
    "-DBUILD_TESTING=OFF to build the programs alone.")
endif()
