# Unity builds: the .cpp files of each library and test program are compiled in groups of up to
# SCHULMATHE_UNITY_SIZE, each group as one translation unit, so the Qt headers they share are
# parsed once per group. scripts/unity_groups.py puts a file into a group only where no name
# it defines at namespace scope occurs in another file of the group, and leaves alone every
# file that defines macros, opens a namespace with `using namespace` or includes a .moc file.
# A file is kept out by the line "// unity build: alone" in it, or in CMake with
#   set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# The groups are worked out whenever CMake runs (Ninja runs it when a CMake file changes or a
# folder gains or loses a file); an edit that makes two files of a group meet fails to compile,
# and scripts/build then configures once more and builds again. Two headers that define one name
# (an inline constant) break the group that includes both: define it once, in one header.
# Precompiled headers were measured and left out: with the unity groups they cost more processor
# time than they save.
option(SCHULMATHE_UNITY "Compile the files of each library and test program in groups" ON)
set(SCHULMATHE_UNITY_SIZE 12 CACHE STRING "Most files of one unity group")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The system's interpreter starts fastest (a version manager's shim costs a second a call).
find_program(SCHULMATHE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT SCHULMATHE_PYTHON)
  set(SCHULMATHE_PYTHON ${Python3_EXECUTABLE})
endif()

function(schulmathe_unity target)
  if(NOT SCHULMATHE_UNITY)
    return()
  endif()
  set(cpps "")
  foreach(f ${ARGN})
    get_source_file_property(skip ${f} SKIP_UNITY_BUILD_INCLUSION)
    if(f MATCHES "\\.cpp$" AND NOT skip)
      list(APPEND cpps ${f})
    endif()
  endforeach()
  if(NOT cpps)
    return()
  endif()
  execute_process(COMMAND ${SCHULMATHE_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/unity_groups.py
                          --cache ${PROJECT_BINARY_DIR}/unity_groups.json
                          ${SCHULMATHE_UNITY_SIZE} ${cpps}
                  OUTPUT_VARIABLE groups RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "schulmathe: scripts/unity_groups.py failed for ${target}")
  endif()
  string(REPLACE "\n" ";" groups "${groups}")
  foreach(line ${groups})
    if(line MATCHES "^([0-9]+)\t(.+)$")
      set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES UNITY_GROUP ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A file included into a group is no main file, so GCC would warn about every test fixture
  # in an anonymous namespace.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# The code of the test programs is compiled by clang where the build's compiler is GCC
# (scripts/clang-for-tests says why); a build made with clang already, or a machine without it,
# compiles it with the build's compiler.
find_program(SCHULMATHE_CLANG clang++)
function(schulmathe_test_compiler target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND SCHULMATHE_CLANG)
    set_target_properties(${target} PROPERTIES
      CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/scripts/clang-for-tests)
  endif()
endfunction()

# Files of <folder> matching <patterns> that no earlier call in this folder claimed; claims them.
# A folder split into several libraries (or test programs) names the files of the first ones;
# the last one takes the rest, so a new file lands there unless it is named (in `functions/` and
# `data/` the upper library, in `shell/` the lower one).
function(schulmathe_claim_files out folder files patterns)
  get_property(claimed GLOBAL PROPERTY SCHULMATHE_CLAIMED_${folder})
  if(files)
    set(srcs "")
    foreach(f ${files})
      if(NOT IS_ABSOLUTE ${f})
        set(f ${folder}/${f})
      endif()
      if(NOT EXISTS ${f})
        message(FATAL_ERROR "schulmathe: ${f} does not exist")
      endif()
      list(APPEND srcs ${f})
    endforeach()
  else()
    set(globs "")
    foreach(p ${patterns})
      list(APPEND globs ${folder}/${p})
    endforeach()
    file(GLOB srcs CONFIGURE_DEPENDS ${globs})
    if(claimed)
      list(REMOVE_ITEM srcs ${claimed})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY SCHULMATHE_CLAIMED_${folder} ${srcs})
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# schulmathe_add_library(<name> [DIR <folder>] [FILES <files>...] [DEPS <targets>...])
# Builds one static library from the .cpp/.h/.qrc files of <folder> (not its subfolders): the
# FILES named, or else every one not named by an earlier library of that folder.
# Headers are included from the src root: #include "formula/term_parser.h".
# DEPS are the libraries it calls: nothing else is linked with it. The program
# <name>_link_check links every object of the library with its DEPS alone, so a call into a
# library it does not name fails to build.
function(schulmathe_add_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS;FILES" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  schulmathe_claim_files(srcs ${A_DIR} "${A_FILES}" "*.cpp;*.h;*.qrc")
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  schulmathe_unity(${name} ${srcs})
  set_property(GLOBAL APPEND PROPERTY SCHULMATHE_LIBRARIES ${name})
  if(name IN_LIST SCHULMATHE_NO_LINK_CHECK)
    return()
  endif()
  # The empty main() is compiled once for every link check.
  if(NOT TARGET schulmathe_link_check_main)
    add_library(schulmathe_link_check_main OBJECT ${PROJECT_SOURCE_DIR}/cmake/link_check.cpp)
    set_target_properties(schulmathe_link_check_main PROPERTIES AUTOMOC OFF AUTORCC OFF
      POSITION_INDEPENDENT_CODE ON)
  endif()
  add_executable(${name}_link_check $<TARGET_OBJECTS:schulmathe_link_check_main>)
  set_target_properties(${name}_link_check PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()

# The COST of a test program, by which ctest orders the start of the programs (highest first). A
# fresh build folder, as CI's, has no times of an earlier run, and without a cost ctest starts
# the programs in the order they are listed: a long one started last then runs alone at the end
# while the other cores idle. SCHULMATHE_TEST_COSTS (tests/CMakeLists.txt) lists the measured
# seconds of the long programs as name=seconds; a program not listed gets a guess by its kind
# (one on a desktop of its own or the whole program's window takes longer than a unit test).
function(schulmathe_test_cost name desktop gui)
  set(cost 0)
  if(desktop)
    set(cost 60)
  elseif(gui AND name MATCHES "^app_")
    set(cost 30)
  endif()
  # A shard (<test>_<n>) takes its run's measured cost when it has none of its own.
  set(run ${name})
  if(name MATCHES "^(.+)_([0-9]+)$")
    set(run ${CMAKE_MATCH_1})
  endif()
  foreach(entry ${SCHULMATHE_TEST_COSTS})
    if(entry MATCHES "^${run}=([0-9]+)$")
      set(cost ${CMAKE_MATCH_1})
    endif()
  endforeach()
  foreach(entry ${SCHULMATHE_TEST_COSTS})
    if(entry MATCHES "^${name}=([0-9]+)$")
      set(cost ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_tests_properties(${name} PROPERTIES COST ${cost})
endfunction()

# Qt's moc step reads every file of a program: it runs only for the programs whose files
# declare a class of their own for it (test and benchmark files, whose headers declare none).
function(schulmathe_moc_where_declared target)
  foreach(src ${ARGN})
    file(STRINGS ${src} deklariert REGEX "Q_OBJECT|Q_GADGET")
    if(deklariert)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# The time a test program may take, in seconds (see schulmathe_add_tests).
set(SCHULMATHE_TEST_TIMEOUT 1200)

# SCHULMATHE_ONLY_TESTS (a list) limits the test programs registered, for the sanitizer build.
# schulmathe_add_tests(<name> [GUI|DESKTOP] [DIR <folder>] [FILES <files>...] DEPS <targets>...)
# One GoogleTest program from the *_test.cpp files of <folder>: the FILES named, or else every
# one not named by an earlier test program of that folder; registered with CTest.
# DEPS are the libraries under test (with what they need): link nothing else.
# GUI tests get a main() that creates a QApplication; every test runs with the
# offscreen platform unless the environment says otherwise. The tests matching WIDE (a gtest
# filter) run apart, on an offscreen screen of 1600 x 1000 (the wide screen a window
# maximises to at 125 %), the others on the plugin's own 800 x 600 screen. DESKTOP tests run
# on an X server with a window manager that their main() starts (support/desktop.h).
# RUNS, in place of FILES, builds one program from several files that CTest runs apart: each
# entry "<test name>:<file>[,<file>...]" is a CTest test that starts the program for the tests
# those files define, in a process of its own. The files share one link and their unity groups,
# and each run still starts, fails and is timed alone. Files that may land in different unity
# groups do not share a test suite whose fixture a header defines in an anonymous namespace: it
# is a type of each translation unit, and GoogleTest fails a suite of two types.
# Adds the CTest test `test` running `ARGN`, or with `shards` (a number above 1) the tests
# <test>_1 .. <test>_<shards>, each running its share; appends their names to `out` and leaves
# each shard's environment in shard_environment_<name> of the caller.
macro(schulmathe_add_shards out test shards)
  if("${shards}" STREQUAL "" OR "${shards}" LESS 2)
    add_test(NAME ${test} COMMAND ${ARGN})
    list(APPEND ${out} ${test})
  else()
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      add_test(NAME ${test}_${number} COMMAND ${ARGN})
      list(APPEND ${out} ${test}_${number})
      set(shard_environment_${test}_${number} "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${index}")
    endforeach()
  endif()
endmacro()

function(schulmathe_add_tests name)
  cmake_parse_arguments(A "GUI;DESKTOP" "DIR;WIDE;SHARDS" "DEPS;FILES;RUNS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(runs "")
  if(A_RUNS)
    if(A_FILES OR A_WIDE)
      message(FATAL_ERROR "schulmathe: ${name} takes RUNS or FILES and WIDE, not both")
    endif()
    foreach(entry ${A_RUNS})
      if(NOT entry MATCHES "^([A-Za-z0-9_]+)(/([0-9]+))?:(.+)$")
        message(FATAL_ERROR "schulmathe: ${name}: the run \"${entry}\" is not <test name>[/<shards>]:<files>")
      endif()
      list(APPEND runs ${CMAKE_MATCH_1})
      set(run_shards_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
      string(REPLACE "," ";" run_files "${CMAKE_MATCH_4}")
      set(run_files_${CMAKE_MATCH_1} ${run_files})
      list(APPEND A_FILES ${run_files})
    endforeach()
  endif()
  schulmathe_claim_files(srcs ${A_DIR} "${A_FILES}" "*_test.cpp")
  if(SCHULMATHE_ONLY_TESTS AND NOT name IN_LIST SCHULMATHE_ONLY_TESTS)
    return()
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  schulmathe_unity(${name} ${srcs})
  schulmathe_test_compiler(${name})
  schulmathe_moc_where_declared(${name} ${srcs})
  if(A_DESKTOP)
    target_link_libraries(${name} PRIVATE test_support_desktop)
  elseif(A_GUI)
    target_link_libraries(${name} PRIVATE test_support_gui)
  else()
    target_link_libraries(${name} PRIVATE test_support_core)
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE SCHULMATHE_TEST_DATA="${A_DIR}/data")
  # The tests' own code is compiled without optimisation: it mostly calls into the libraries
  # under test, which ./run's program links too and which keep -O2, and -O0 takes a quarter
  # less compile time than -O1 (the largest unity group of tests: 12 s against 16 s).
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O0>)
  # Every run takes the tests in a new random order (the seed is printed), so no test can
  # lean on what another one left behind.
  # A run given shards is several CTest tests, <run>_1 .. <run>_<n>, each taking its share of
  # the run's tests (googletest's sharding): each stays within the time a test program may take
  # on a loaded machine, and they run side by side.
  set(tests "")
  if(runs)
    foreach(run ${runs})
      set(run_paths "")
      foreach(f ${run_files_${run}})
        list(APPEND run_paths ${A_DIR}/${f})
      endforeach()
      schulmathe_test_filter(filter ${run_paths})
      schulmathe_add_shards(tests ${run} "${run_shards_${run}}" ${name} --gtest_shuffle --gtest_filter=${filter})
    endforeach()
  elseif(A_WIDE)
    schulmathe_add_shards(tests ${name} "${A_SHARDS}" ${name} --gtest_shuffle --gtest_filter=-${A_WIDE})
    add_test(NAME ${name}_wide_screen COMMAND ${name} --gtest_shuffle --gtest_filter=${A_WIDE})
    set_tests_properties(${name}_wide_screen PROPERTIES TIMEOUT ${SCHULMATHE_TEST_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/wide_screen.json;QT_LOGGING_RULES=qt.qpa.*=false")
    schulmathe_test_cost(${name}_wide_screen "${A_DESKTOP}" "${A_GUI}")
  else()
    schulmathe_add_shards(tests ${name} "${A_SHARDS}" ${name} --gtest_shuffle)
  endif()
  # ctest starts the costliest programs first (schulmathe_test_cost).
  foreach(test ${tests})
    schulmathe_test_cost(${test} "${A_DESKTOP}" "${A_GUI}")
  endforeach()
  # A test program that hangs fails after twenty minutes instead of stalling the run. That is
  # twice what the longest takes on a two-core machine loaded four times over (each of four
  # programs at a sixth of a processor), where a program on a desktop of its own also waits
  # long for the window manager's answers.
  foreach(test ${tests})
    set(environment "QT_LOGGING_RULES=qt.qpa.*=false" ${shard_environment_${test}})
    if(NOT A_DESKTOP)
      list(APPEND environment "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${test} PROPERTIES TIMEOUT ${SCHULMATHE_TEST_TIMEOUT} ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# The GoogleTest filter that selects the tests the given files define (TEST, TEST_F and
# TEST_P, the last under any instantiation).
function(schulmathe_test_filter out)
  set(ws "[ \t\r\n]*")
  set(macro "(TEST|TEST_F|TEST_P)\\(${ws}([A-Za-z0-9_]+)${ws},${ws}([A-Za-z0-9_]+)${ws}\\)")
  set(names "")
  foreach(f ${ARGN})
    file(READ ${f} text)
    # A test added to the file selects itself at the next build.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])${macro}" found "${text}")
    if(NOT found)
      message(FATAL_ERROR "schulmathe: ${f} defines no test")
    endif()
    foreach(m ${found})
      string(REGEX MATCH "${macro}" m "${m}")
      if(CMAKE_MATCH_1 STREQUAL "TEST_P")
        list(APPEND names "*/${CMAKE_MATCH_2}.${CMAKE_MATCH_3}/*")
      else()
        list(APPEND names "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
      endif()
    endforeach()
  endforeach()
  string(REPLACE ";" ":" filter "${names}")
  set(${out} ${filter} PARENT_SCOPE)
endfunction()
