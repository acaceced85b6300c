# Shared settings of every Tenfold target: warnings, include root and the data folder.
function(tenfold_target_settings target)
  # A subscription handle that is dropped ends the subscription at once, so discarding one is always a mistake.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=unused-result)
  if(TENFOLD_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
    # g++ 12 at -O3 reports overflows and overlaps inside the standard library's own string and vector code that
    # cannot happen (its known false positives), and in a unity build uninitialized members of a std::optional that
    # was just tested for a value; they stay warnings so that a real one is still seen.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow
                                               -Wno-error=array-bounds -Wno-error=maybe-uninitialized)
    endif()
  endif()
endfunction()

# tenfold_include_root(TARGET HEADERS ...): the include root a library shows the targets that link it. It holds a link
# to the library's folder (or, when the folder holds more than one library, to the given headers of that folder), so
# that a library or test sees the headers of what it links and no others: an include past them fails to compile.
function(tenfold_include_root target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  if(ARG_HEADERS)
    foreach(header IN LISTS ARG_HEADERS)
      get_filename_component(subfolder ${root}/${folder}/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${subfolder})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# tenfold_library(NAME SOURCES ... DEPS ... [OWN_HEADERS | HEADERS ...]): the library of one folder. A folder that
# holds more than one library says which headers each shows: OWN_HEADERS, those of its own sources (Log.cpp shows
# Log.h), or HEADERS, the list given. The headers shown are the target's TENFOLD_HEADERS property.
function(tenfold_library name)
  cmake_parse_arguments(ARG "OWN_HEADERS" "" "SOURCES;DEPS;HEADERS" ${ARGN})
  add_library(tenfold_${name} STATIC ${ARG_SOURCES})
  if(ARG_OWN_HEADERS)
    list(TRANSFORM ARG_SOURCES REPLACE "\\.cpp$" ".h" OUTPUT_VARIABLE ARG_HEADERS)
  endif()
  set_target_properties(tenfold_${name} PROPERTIES TENFOLD_HEADERS "${ARG_HEADERS}")
  tenfold_include_root(tenfold_${name} HEADERS ${ARG_HEADERS})
  target_link_libraries(tenfold_${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(tenfold_${name} PUBLIC TENFOLD_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  tenfold_target_settings(tenfold_${name})
  # Compiling each source alone reads the same heavy headers (the standard library, SDL, the JSON library) again
  # and again, which took half of a two-core CI run: a unity build reads them once for several files, so the
  # helpers and constants of a file's anonymous namespace need names of their own within its library. GCC takes a
  # file of the unity build for a header and then warns of coroutine frames holding its local types.
  set_target_properties(tenfold_${name} PROPERTIES UNITY_BUILD ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(tenfold_${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# tenfold_test(NAME SOURCES ... DEPS ...): one GoogleTest executable run through CTest.
function(tenfold_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  tenfold_target_settings(test_${name})
  # A test file's own lines are few next to the game's and GoogleTest's headers, which a unity build reads and
  # instantiates once for several files. Helpers in a test's anonymous namespace therefore need names of their own
  # across the files of one test executable.
  set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON)
  separate_arguments(test_options UNIX_COMMAND "${TENFOLD_TEST_COMPILE_OPTIONS}")
  target_compile_options(test_${name} PRIVATE ${test_options})
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# tenfold_programs_target(NAME): a target that builds every program of the project (the game, its tools and the
# benchmarks) and none of the test executables, so that a check of the release build can leave the tests to the
# sanitized build, which runs every one of them.
function(tenfold_programs_target name)
  add_custom_target(${name})
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE" AND NOT target MATCHES "^test_")
        add_dependencies(${name} ${target})
      endif()
    endforeach()
  endwhile()
endfunction()
