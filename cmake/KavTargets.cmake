# Helpers shared by the layer, test and benchmark folders.

# kav_links_qt(<var> <lib>...)
# Sets <var> to whether the libraries, or those they pass on, include a Qt module.
function(kav_links_qt var)
  set(result OFF)
  set(queue ${ARGN})
  set(seen)
  while(queue)
    list(POP_FRONT queue lib)
    if(lib MATCHES "^\\$<" OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib MATCHES "^Qt5::")
      set(result ON)
      break()
    endif()
    if(TARGET ${lib})
      get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
      if(deps)
        list(APPEND queue ${deps})
      endif()
    endif()
  endwhile()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# kav_pch_hosts()
# The targets that build the precompiled headers the layer libraries (kav_pch_lib, kav_pch_lib_qt)
# and the test programs (kav_pch_test, kav_pch_test_qt) reuse. Each carries only the flags and
# definitions every user has (position-independent code of its kind, Qt's -fPIC and QT_CORE_LIB,
# GoogleTest's definitions, KAV_TEST_SOURCE_DIR), so the compiler accepts the header for all.
function(kav_pch_hosts)
  set(dir ${CMAKE_SOURCE_DIR}/cmake/pch)
  add_library(kav_pch_lib STATIC ${dir}/pchlib.cpp)
  target_precompile_headers(kav_pch_lib PRIVATE ${dir}/kavpch.h)
  add_library(kav_pch_lib_qt STATIC ${dir}/pchlib.cpp)
  target_precompile_headers(kav_pch_lib_qt PRIVATE ${dir}/kavpch_qt.h)
  target_link_libraries(kav_pch_lib_qt PRIVATE Qt5::Core)
  target_include_directories(kav_pch_lib_qt PRIVATE $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  if(KAV_BUILD_TESTS)
    add_executable(kav_pch_test ${dir}/pchmain.cpp)
    target_precompile_headers(kav_pch_test PRIVATE ${dir}/kavpch_test.h)
    target_link_libraries(kav_pch_test PRIVATE GTest::gtest GTest::gmock Threads::Threads)
    add_executable(kav_pch_test_qt ${dir}/pchmain.cpp)
    target_precompile_headers(kav_pch_test_qt PRIVATE ${dir}/kavpch_test_qt.h)
    target_link_libraries(kav_pch_test_qt PRIVATE GTest::gtest GTest::gmock Threads::Threads Qt5::Core)
    target_include_directories(kav_pch_test_qt PRIVATE $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    foreach(host kav_pch_test kav_pch_test_qt)
      target_compile_definitions(${host} PRIVATE KAV_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    endforeach()
  endif()
endfunction()

# kav_use_pch(<target> <kind> <lib>...)
# Gives <target> the precompiled header of <kind> (lib or test) that matches whether it links Qt.
function(kav_use_pch target kind)
  if(NOT KAV_PCH)
    return()
  endif()
  kav_links_qt(qt ${ARGN})
  if(qt)
    target_precompile_headers(${target} REUSE_FROM kav_pch_${kind}_qt)
  else()
    target_precompile_headers(${target} REUSE_FROM kav_pch_${kind})
  endif()
endfunction()

# kav_batched(<target> <on> <size>)
# Compiles the sources of <target> in batches of <size> when <on>. GCC takes a file included into
# a batch for a header and warns of every class built on a type of its anonymous namespace
# (-Wsubobject-linkage), a warning about types shared between translation units that a batch,
# one translation unit, cannot have: it is turned off for batched targets.
function(kav_batched target on size)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${on} UNITY_BUILD_BATCH_SIZE ${size})
  if(on AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# kav_add_layer(<target> ROOT <dir> [SUBDIRS <dir>...] [EXCLUDE <dir>...] [INCLUDE <dir>...] [LIBS <lib>...])
# A static library of every .cpp below the given folders, except those below the EXCLUDE
# folders (relative to ROOT). Until a folder has sources the target is an interface
# library, so the layers above still link.
function(kav_add_layer target)
  cmake_parse_arguments(ARG "" "ROOT" "SUBDIRS;EXCLUDE;INCLUDE;LIBS;QT" ${ARGN})
  set(globs)
  if(ARG_SUBDIRS)
    foreach(d ${ARG_SUBDIRS})
      list(APPEND globs ${ARG_ROOT}/${d}/*.cpp)
    endforeach()
  else()
    list(APPEND globs ${ARG_ROOT}/*.cpp)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  foreach(d ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${ARG_ROOT}/${d}/")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    # The sources compile in batches: each batch parses the standard, Qt and layer headers once.
    # A file whose file-local names clash with a neighbour's is listed in cmake/unityskips.cmake.
    kav_batched(${target} ${KAV_UNITY_LIBS} ${KAV_UNITY_LIB_BATCH})
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
      if(relative IN_LIST KAV_UNITY_SKIPS)
        set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${ARG_INCLUDE})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    kav_use_pch(${target} lib ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${ARG_INCLUDE})
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# kav_test_label_built(<label> <var>)
# Sets <var> to whether the unit tests of <label> are built here: all are, except the labels in
# KAV_SKIP_TEST_LABELS (screen tests are always built).
function(kav_test_label_built label var)
  if(label IN_LIST KAV_SKIP_TEST_LABELS)
    set(${var} OFF PARENT_SCOPE)
  else()
    set(${var} ON PARENT_SCOPE)
  endif()
endfunction()

# kav_add_test(<name> LABEL <label>... SOURCES <file>... [LIBS <lib>...] [WORKDIR <dir>])
# One GoogleTest executable; each of its tests becomes a CTest test with the labels (the layer's,
# and "room" beside it for tests that start the local room). When a label is in
# KAV_SKIP_TEST_LABELS the program is left out of the build (EXCLUDE_FROM_ALL, so the folder's
# further settings on it still apply) and no test is registered.
function(kav_add_test name)
  cmake_parse_arguments(ARG "" "WORKDIR;TIMEOUT" "LABEL;SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "${name}: no LABEL")
  endif()
  set(built ON)
  foreach(label IN LISTS ARG_LABEL)
    kav_test_label_built(${label} label_built)
    if(NOT label_built)
      set(built OFF)
    endif()
  endforeach()
  if(built)
    add_executable(${name} ${ARG_SOURCES})
  else()
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # Test files compile in batches: each batch parses the test framework and the headers once.
  # A file whose local helpers would clash with a neighbour's is set SKIP_UNITY_BUILD_INCLUSION.
  kav_batched(${name} ${KAV_UNITY_TESTS} 8)
  kav_use_pch(${name} test ${ARG_LIBS})
  # The source tree for fixtures (a test environment list would not survive test discovery).
  target_compile_definitions(${name} PRIVATE KAV_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(NOT ARG_WORKDIR)
    set(ARG_WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT built)
    return()
  endif()
  # The discovery passes its properties on as a flat list, so it gets the first label; a file
  # that CTest reads after the discovered tests gives them the whole list.
  list(GET ARG_LABEL 0 labels)
  list(LENGTH ARG_LABEL label_count)
  if(label_count GREATER 1)
    set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
    file(WRITE ${labels_file}
         "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABEL}\")\nendif()\n")
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${ARG_WORKDIR}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" TIMEOUT ${ARG_TIMEOUT}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(label_count GREATER 1)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
  endif()
endfunction()

# kav_add_fuzz(<name> TEST <test> LABEL <label> SOURCES <file>... [LIBS <lib>...] [ARGS <arg>...])
# A libFuzzer program (KAV_FUZZ, clang) and its bounded CTest run <test>. The run starts from the
# seed inputs in corpus/<name> beside the sources and keeps what it finds in a folder of the build
# tree, emptied before each run so that runs stay alike.
function(kav_add_fuzz name)
  cmake_parse_arguments(ARG "" "TEST;LABEL;TIMEOUT" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Threads::Threads)
  set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  if(NOT IS_DIRECTORY ${seeds})
    message(FATAL_ERROR "${name}: no seed corpus in ${seeds}")
  endif()
  set(found ${CMAKE_CURRENT_BINARY_DIR}/${name}.found)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_test(NAME ${ARG_TEST}
           COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\" && shift && exec \"$@\""
                   sh ${found} $<TARGET_FILE:${name}> ${ARG_ARGS} ${found} ${seeds})
  set_tests_properties(${ARG_TEST} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
endfunction()

# kav_add_bench(<name> SOURCES <file>... [LIBS <lib>...])
function(kav_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  # Benchmarks that count allocations replace operator new/delete over malloc/free; GCC then
  # reports the free() inside the replaced delete as a mismatch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-mismatched-new-delete)
  endif()
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt.
function(kav_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kav_add_screen_test(<name> LABEL <label> SOURCES <file>... [LIBS <lib>...] [SCALES <n>...] [TIMEOUT <s>])
# One GoogleTest executable run as one CTest test in a real window under its own Xvfb
# server (scripts/run-under-xvfb.sh: a display of its own, so parallel runs never share
# one; QT_QPA_PLATFORM=xcb). Screenshots go to screenshots/ in the build folder, whose
# path the test reads from KAV_SCREENSHOT_DIR. Each further scale in SCALES runs the
# test once more as <name>_x<n> with QT_SCALE_FACTOR=<n> and KAV_SCREENSHOT_SUFFIX=@<n>x.
function(kav_add_screen_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS;SCALES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # Test files compile in batches: each batch parses the test framework and the headers once.
  # A file whose local helpers would clash with a neighbour's is set SKIP_UNITY_BUILD_INCLUSION.
  kav_batched(${name} ${KAV_UNITY_TESTS} 8)
  kav_use_pch(${name} test ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE KAV_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  file(MAKE_DIRECTORY ${shots})
  set(runs 1 ${ARG_SCALES})
  list(REMOVE_DUPLICATES runs)
  foreach(scale ${runs})
    if(scale STREQUAL "1")
      set(test ${name})
      set(env "KAV_SCREENSHOT_DIR=${shots}")
    else()
      set(test ${name}_x${scale})
      set(env "KAV_SCREENSHOT_DIR=${shots};QT_SCALE_FACTOR=${scale};KAV_SCREENSHOT_SUFFIX=@${scale}x")
    endif()
    add_test(NAME ${test}
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-under-xvfb.sh $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${test} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
  endforeach()
endfunction()

# kav_instrument_for_fuzzing(<dir>)
# Gives every static, shared and object library defined in <dir> and below the coverage
# instrumentation libFuzzer is guided by, so fuzz targets see the code of the layers they link.
# The fuzz targets themselves keep -fsanitize=fuzzer; other programs link the coverage callbacks
# through -fsanitize=fuzzer-no-link (set by the root list).
function(kav_instrument_for_fuzzing dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$")
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    kav_instrument_for_fuzzing(${child})
  endforeach()
endfunction()
