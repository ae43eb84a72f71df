# Unit tests: GoogleTest from Debian. Natively the packaged library; for Windows it is built from
# Debian's googletest sources with mingw-w64 and the tests run under wine64 (the cross-compiling
# emulator set by the toolchain file).
if(NOT ZS_BUILD_TESTS)
  return()
endif()
enable_testing()
include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
  set(ZS_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources to build for the target")
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${ZS_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_library(zs_gtest_main INTERFACE)
  target_link_libraries(zs_gtest_main INTERFACE gtest_main gmock)
else()
  find_package(GTest REQUIRED)
  add_library(zs_gtest_main INTERFACE)
  target_link_libraries(zs_gtest_main INTERFACE GTest::gtest_main GTest::gmock)
endif()

# zs_add_unit_test(name SOURCES a.cpp ... LIBS lib ... [WORKING_DIRECTORY dir])
# Natively every test case is registered with ctest; under Wine one ctest entry runs the whole
# executable, since starting Wine per case would cost more than the tests.
function(zs_add_unit_test name)
  cmake_parse_arguments(arg "" "WORKING_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} zs_gtest_main zs_options)
  # Helpers several tests share (temporary folders, records, canvases).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  if(WIN32)
    # The same runtime pieces as the programs, so the tests see the maths the programs ship with.
    target_link_libraries(${name} PRIVATE zs_program_runtime)
  endif()
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
    set_tests_properties(${name} PROPERTIES LABELS "wine")
  else()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${arg_WORKING_DIRECTORY}
      PROPERTIES LABELS "native" DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
