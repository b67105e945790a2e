# Files of <folder> matching <patterns> that no earlier call in this folder claimed; claims them.
# A folder split into several libraries (or test programs) names the files of the first ones;
# the last one takes the rest, so a new file lands there unless it is named.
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
  if(name IN_LIST SCHULMATHE_NO_LINK_CHECK)
    return()
  endif()
  add_executable(${name}_link_check ${PROJECT_SOURCE_DIR}/cmake/link_check.cpp)
  set_target_properties(${name}_link_check PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()

# SCHULMATHE_ONLY_TESTS (a list) limits the test programs registered, for the sanitizer build.
# schulmathe_add_tests(<name> [GUI] [DIR <folder>] [FILES <files>...] DEPS <targets>...)
# One GoogleTest program from the *_test.cpp files of <folder>: the FILES named, or else every
# one not named by an earlier test program of that folder; registered with CTest.
# DEPS are the libraries under test (with what they need): link nothing else.
# GUI tests get a main() that creates a QApplication; every test runs with the
# offscreen platform unless the environment says otherwise.
function(schulmathe_add_tests name)
  cmake_parse_arguments(A "GUI" "DIR" "DEPS;FILES" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  schulmathe_claim_files(srcs ${A_DIR} "${A_FILES}" "*_test.cpp")
  if(SCHULMATHE_ONLY_TESTS AND NOT name IN_LIST SCHULMATHE_ONLY_TESTS)
    return()
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  if(A_GUI)
    target_link_libraries(${name} PRIVATE test_support_gui)
  else()
    target_link_libraries(${name} PRIVATE test_support_core)
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE SCHULMATHE_TEST_DATA="${A_DIR}/data")
  # Every run takes the tests in a new random order (the seed is printed), so no test can
  # lean on what another one left behind.
  add_test(NAME ${name} COMMAND ${name} --gtest_shuffle)
  # A test program that hangs fails after ten minutes instead of stalling the run.
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
