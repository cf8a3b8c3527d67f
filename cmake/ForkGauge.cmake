include(GoogleTest)

# Adds every direct and nested sub-folder of DIR that holds a CMakeLists.txt, shallowest first,
# without descending into a folder that has one itself (it adds its own children).
function(fg_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      if(EXISTS ${child}/CMakeLists.txt)
        add_subdirectory(${child})
      else()
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${child})
        fg_add_subdirectories(${rel})
      endif()
    endif()
  endforeach()
endfunction()

# fg_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2): a GoogleTest executable registered with CTest.
# Tests find generated resources through FG_RESOURCES_DIR and their own fixtures through FG_TEST_DATA_DIR.
function(fg_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    FG_RESOURCES_DIR="${FG_RESOURCES_DIR}"
    FG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    FG_BINARY_DIR="${CMAKE_BINARY_DIR}"
    FG_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TZ=UTC;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()
