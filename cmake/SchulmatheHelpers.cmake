# schulmathe_add_library(<name> DIR <folder> [DEPS <targets>...])
# Builds one static library from every .cpp/.h in <folder> (not its subfolders).
# Headers are included from the src root: #include "formula/term_parser.h".
function(schulmathe_add_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h ${A_DIR}/*.qrc)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# SCHULMATHE_ONLY_TESTS (a list) limits the test programs registered, for the sanitizer build.
# schulmathe_add_tests(<name> [GUI] [DIR <folder>] DEPS <targets>...)
# One GoogleTest program from every *_test.cpp in <folder>, registered with CTest.
# GUI tests get a main() that creates a QApplication; every test runs with the
# offscreen platform unless the environment says otherwise.
function(schulmathe_add_tests name)
  cmake_parse_arguments(A "GUI" "DIR" "DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(SCHULMATHE_ONLY_TESTS AND NOT name IN_LIST SCHULMATHE_ONLY_TESTS)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*_test.cpp)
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
