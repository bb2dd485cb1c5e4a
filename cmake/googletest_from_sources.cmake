# GoogleTest built in this build, for its compiler, C++ library and target machine,
# from the sources in GTEST_SOURCE_DIR; the unit tests link GTest::gtest_main as they
# do the installed one.
if(NOT EXISTS ${GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${GTEST_SOURCE_DIR}: the tests of "
    "this build need them (Debian, Ubuntu: apt-get install googletest), or configure "
    "with -DBUILD_TESTING=OFF to build the programs alone.")
endif()
# GoogleTest's own options, given as plain variables that its option() calls take
# (policy CMP0077), so nothing is forced into this build's cache; kept to its folder,
# with its warnings its own business even where the project's are errors.
block()
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  add_subdirectory(${GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endblock()
if(NOT TARGET GTest::gtest_main)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
