include(GoogleTest)

# Build-time tools run under the sanitizers too; the font libraries keep caches for the life of the
# process, which the leak checker would report, so leak checking is off while they run.
set(FG_TOOL_ENV ASAN_OPTIONS=detect_leaks=0)

# fg_module(NAME LINKS lib1 lib2): the one library of an app folder, made of every .cpp file in it,
# so a file added to the folder is part of its target with no edit here. LINKS are the layers the
# folder may use (tools/check_includes holds the rule and the suite checks it).
function(fg_module name)
  cmake_parse_arguments(M "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_LINKS})
endfunction()

# fg_loadable_module(NAME SOURCES a.cpp LIBS lib1): an engine part built as
# ${FG_MODULE_DIR}/libforkgauge-NAME.so, which eng::LoadableModule loads the first time it is
# needed, so the libraries in LIBS are never loaded by a run that does not use it. Only its entry
# points (marked FG_MODULE_ENTRY, engine/core/LoadableModule.h) are visible. It links no engine
# library: it compiles the few sources it needs and uses the engine's inline header code.
function(fg_loadable_module name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(module_${name} MODULE ${M_SOURCES})
  set_target_properties(module_${name} PROPERTIES OUTPUT_NAME forkgauge-${name} PREFIX lib
    LIBRARY_OUTPUT_DIRECTORY ${FG_MODULE_DIR} CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(module_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(module_${name} PRIVATE ${M_LIBS})
endfunction()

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
