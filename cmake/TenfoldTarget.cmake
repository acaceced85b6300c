# Shared settings of every Tenfold target: warnings, include root and the data folder.
function(tenfold_target_settings target)
  # A subscription handle that is dropped ends the subscription at once, so discarding one is always a mistake.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=unused-result)
  if(TENFOLD_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
    # g++ 12 at -O3 reports overflows and overlaps inside the standard library's own string and vector code that
    # cannot happen (its known false positives); they stay warnings so that a real one is still seen.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow
                                               -Wno-error=array-bounds)
    endif()
  endif()
endfunction()

# tenfold_library(NAME folder SOURCES ... DEPS ...): the library of one folder of src/.
function(tenfold_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(tenfold_${name} STATIC ${ARG_SOURCES})
  target_include_directories(tenfold_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(tenfold_${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(tenfold_${name} PUBLIC TENFOLD_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  tenfold_target_settings(tenfold_${name})
endfunction()

# tenfold_test(NAME SOURCES ... DEPS ...): one GoogleTest executable run through CTest.
function(tenfold_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  tenfold_target_settings(test_${name})
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
