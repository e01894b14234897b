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

# kav_pch_host_options(<var>)
# Sets <var> to the options of a compile that writes a precompiled header. Clang stamps the header
# with its time unless told not to, and the compiler cache cannot reuse a compile that includes a
# stamped one. Clang also instantiates the templates the header's own code uses when it writes the
# header, not in every file that includes it: a flow test's file then compiles in three fifths of
# the time. GCC has neither option.
function(kav_pch_host_options var)
  set(${var} "" PARENT_SCOPE)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(${var} "SHELL:-Xclang -fno-pch-timestamp" -fpch-instantiate-templates PARENT_SCOPE)
  endif()
endfunction()

# kav_pch_lib_host(<name> [<option>...])
# The host of a layer library's precompiled header: kav_pch_lib (the standard headers),
# kav_pch_lib_qt (and Qt's), built with the given extra compile options.
function(kav_pch_lib_host name)
  set(dir ${CMAKE_SOURCE_DIR}/cmake/pch)
  kav_pch_host_options(host_options)
  add_library(${name} STATIC ${dir}/pchlib.cpp)
  target_compile_options(${name} PRIVATE ${host_options} ${ARGN})
  if(name MATCHES "^kav_pch_lib_qt")
    target_precompile_headers(${name} PRIVATE ${dir}/kavpch_qt.h)
    target_link_libraries(${name} PRIVATE Qt5::Core)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  else()
    target_precompile_headers(${name} PRIVATE ${dir}/kavpch.h)
  endif()
endfunction()

# kav_pch_hosts()
# The targets that build the precompiled headers the layer libraries (kav_pch_lib, kav_pch_lib_qt)
# and the test programs (kav_pch_test, kav_pch_test_qt) reuse. Each carries only the flags and
# definitions every user has (position-independent code of its kind, Qt's -fPIC and QT_CORE_LIB,
# GoogleTest's definitions, KAV_TEST_SOURCE_DIR), so the compiler accepts the header for all.
function(kav_pch_hosts)
  set(dir ${CMAKE_SOURCE_DIR}/cmake/pch)
  kav_pch_lib_host(kav_pch_lib)
  kav_pch_lib_host(kav_pch_lib_qt)
  kav_pch_host_options(host_options)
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
      target_compile_options(${host} PRIVATE ${host_options} ${KAV_TEST_COMPILE_OPTIONS})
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

# kav_test_program(<target> <optimized> <lib>...)
# What every test program gets: batched compilation, the test framework's precompiled header and
# the test compile options (KAV_TEST_COMPILE_OPTIONS), and the source tree for fixtures. An
# <optimized> program keeps the build type's options instead (its own code does heavy work) and
# parses its headers itself: the shared header is built with the test options.
function(kav_test_program target optimized)
  # Test files compile in batches: each batch parses the test framework and the headers once.
  # A file whose local helpers would clash with a neighbour's is set SKIP_UNITY_BUILD_INCLUSION.
  kav_batched(${target} ${KAV_UNITY_TESTS} 8)
  if(NOT optimized OR NOT KAV_TEST_COMPILE_OPTIONS)
    kav_use_pch(${target} test ${ARGN})
    target_compile_options(${target} PRIVATE ${KAV_TEST_COMPILE_OPTIONS})
  endif()
  target_compile_definitions(${target} PRIVATE KAV_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# kav_add_layer(<target> ROOT <dir> [SUBDIRS <dir>...] [EXCLUDE <dir>...] [INCLUDE <dir>...] [LIBS <lib>...])
# A static library (shared with KAV_SHARED_LAYERS) of every .cpp below the given folders, except those below the EXCLUDE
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
    if(KAV_SHARED_LAYERS)
      add_library(${target} SHARED ${sources})
    else()
      add_library(${target} STATIC ${sources})
    endif()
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

# kav_test_stage(<var> <screen> <label>...)
# Sets <var> to the stage of the test command that runs a test with these labels: "release" for
# a screen test (<screen> true) and for one carrying a label of KAV_RELEASE_TEST_LABELS, else
# "sanitizer" for one carrying a label of KAV_SANITIZER_TEST_LABELS, else "release".
function(kav_test_stage var screen)
  set(stage release)
  if(NOT screen)
    foreach(label IN LISTS ARGN)
      if(label IN_LIST KAV_RELEASE_TEST_LABELS)
        set(stage release)
        break()
      endif()
      if(label IN_LIST KAV_SANITIZER_TEST_LABELS)
        set(stage sanitizer)
      endif()
    endforeach()
  endif()
  set(${var} ${stage} PARENT_SCOPE)
endfunction()

# kav_test_built(<var> <screen> <label>...)
# Sets <var> to whether this build builds and registers the test: every test when KAV_TEST_STAGE
# is empty, else those of its stage (kav_test_stage).
function(kav_test_built var screen)
  kav_test_stage(stage "${screen}" ${ARGN})
  if(NOT KAV_TEST_STAGE OR KAV_TEST_STAGE STREQUAL stage)
    set(${var} ON PARENT_SCOPE)
  else()
    set(${var} OFF PARENT_SCOPE)
  endif()
endfunction()

# kav_test_label_built(<label> <var>)
# Sets <var> to whether the unit tests of <label> are built here (kav_test_built).
function(kav_test_label_built label var)
  kav_test_built(built OFF ${label})
  set(${var} ${built} PARENT_SCOPE)
endfunction()

# kav_add_test(<name> LABEL <label>... SOURCES <file>... [LIBS <lib>...] [WORKDIR <dir>] [TIMEOUT <s>]
#              [SHARDS <n>] [SEPARATE <case>...] [SERIAL <case>...] [OPTIMIZED])
# One GoogleTest executable, run by CTest as <n> shards (default 1): test <name> when <n> is 1,
# else <name>.1of<n> .. <name>.<n>of<n>, each running every <n>th case of the program
# (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), so every case runs once and a process starts per
# shard, not per case. TIMEOUT (default 600 s) bounds one shard; SHARDS keeps each well under it.
# The shards of a split program start before other tests (COST) when CTest has no timings yet.
# Each case named in SEPARATE or SERIAL (Suite.Name as --gtest_list_tests prints it, or a
# GoogleTest pattern such as Suite.*) is left out of the shards and runs as the CTest test of that
# name in a process of its own: SEPARATE for a case that needs a fresh process (it builds and
# tears down the whole program, as a real run does once), SERIAL for one that also runs with
# nothing else beside it.
# OPTIMIZED: the program's own code does the heavy work (a reference walk over every hand), or the
# code it checks is compiled into it (header templates), so it keeps the build type's optimisation
# rather than KAV_TEST_COMPILE_OPTIONS.
# The labels are the layer's, and "room" beside it for tests that start the local room.
# When the test is not built here (kav_test_built) the program is left out of the build
# (EXCLUDE_FROM_ALL, so the folder's further settings on it still apply) and no test is registered.
function(kav_add_test name)
  cmake_parse_arguments(ARG "OPTIMIZED" "WORKDIR;TIMEOUT;SHARDS" "LABEL;SOURCES;LIBS;SEPARATE;SERIAL" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "${name}: no LABEL")
  endif()
  kav_test_built(built OFF ${ARG_LABEL})
  if(built)
    add_executable(${name} ${ARG_SOURCES})
  else()
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  kav_test_program(${name} "${ARG_OPTIMIZED}" ${ARG_LIBS})
  if(NOT ARG_WORKDIR)
    set(ARG_WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${KAV_TEST_TIME_SCALE}")
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT built)
    return()
  endif()
  # A shard or serial case that selects no case (a misspelt name, more shards than cases) fails.
  set(none "\\[==========\\] 0 tests from 0 test suites ran")
  set(env "QT_QPA_PLATFORM=offscreen;KAV_TEST_TIME_SCALE=${KAV_TEST_TIME_SCALE}")
  set(alone ${ARG_SEPARATE} ${ARG_SERIAL})
  if(alone)
    list(JOIN alone ":" filter)
    list(APPEND env "GTEST_FILTER=-${filter}")
  endif()
  if(ARG_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${ARG_WORKDIR})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}"
      FAIL_REGULAR_EXPRESSION "${none}")
  else()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      set(test ${name}.${number}of${ARG_SHARDS})
      add_test(NAME ${test} COMMAND ${name} WORKING_DIRECTORY ${ARG_WORKDIR})
      set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
        FAIL_REGULAR_EXPRESSION "${none}" COST ${ARG_SHARDS})
    endforeach()
  endif()
  foreach(case IN LISTS alone)
    add_test(NAME ${case} COMMAND ${name} --gtest_filter=${case} WORKING_DIRECTORY ${ARG_WORKDIR})
    set_tests_properties(${case} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KAV_TEST_TIME_SCALE=${KAV_TEST_TIME_SCALE}"
      FAIL_REGULAR_EXPRESSION "${none}")
  endforeach()
  foreach(case IN LISTS ARG_SERIAL)
    set_tests_properties(${case} PROPERTIES RUN_SERIAL TRUE)
  endforeach()
endfunction()

# kav_add_fuzz(<name> TEST <test> LABEL <label> SOURCES <file>... [LIBS <lib>...] [ARGS <arg>...])
# A libFuzzer program (KAV_FUZZ, clang) and its bounded CTest run <test>. The run starts from the
# seed inputs in corpus/<name> beside the sources and keeps what it finds in a folder of the build
# tree, emptied before each run so that runs stay alike.
function(kav_add_fuzz name)
  cmake_parse_arguments(ARG "" "TEST;LABEL;TIMEOUT" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY KAV_FUZZ_TARGETS ${name})
  if(NOT ARG_ARGS MATCHES "-max_total_time=")
    set_property(GLOBAL APPEND PROPERTY KAV_FUZZ_COUNTED_TARGETS ${name})
  endif()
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

# kav_add_screen_test(<name> LABEL <label>... SOURCES <file>... [LIBS <lib>...] [SCALES <n>...] [TIMEOUT <s>]
#                     [SHARDS <n>] [SEPARATE <case>...])
# One GoogleTest executable run as one CTest test in a real window under its own Xvfb
# server (scripts/run-under-xvfb.sh: a display of its own, so parallel runs never share
# one; QT_QPA_PLATFORM=xcb). Screenshots go to screenshots/ in the build folder, whose
# path the test reads from KAV_SCREENSHOT_DIR. Each further scale in SCALES runs the
# test once more as <name>_x<n> with QT_SCALE_FACTOR=<n> and KAV_SCREENSHOT_SUFFIX=@<n>x.
# With SHARDS <n> (default 1) each of those runs is <n> CTest tests <test>.1of<n> ..
# <test>.<n>of<n> (<test>: <name> or <name>_x<s>), each running every <n>th case in a process and
# Xvfb server of its own (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), as kav_add_test's shards do: a
# flow program of several cases against the room stays well under TIMEOUT (default 300 s, which
# catches a hang) on a busy machine. A shard that selects no case fails; the shards start before
# other tests (COST) when CTest has no timings yet.
# Each case named in SEPARATE (Suite.Name) is left out of those runs and runs at scale 1 as the
# CTest test of that name in a process and Xvfb server of its own: for a case that needs what a
# process starts once (the web engine draws pages only in a process's first program run).
# Screen tests run in the release stage (kav_test_built); in a build of the other stage the
# program is left out of the build (EXCLUDE_FROM_ALL) and no test is registered.
function(kav_add_screen_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS" "LABEL;SOURCES;LIBS;SCALES;SEPARATE" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "${name}: no LABEL")
  endif()
  kav_test_built(built ON ${ARG_LABEL})
  if(built)
    add_executable(${name} ${ARG_SOURCES})
  else()
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  kav_test_program(${name} OFF ${ARG_LIBS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${KAV_TEST_TIME_SCALE}")
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT built)
    return()
  endif()
  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  file(MAKE_DIRECTORY ${shots})
  # A run that selects no case (a misspelt SEPARATE name, more shards than cases) fails.
  set(none "\\[==========\\] 0 tests from 0 test suites ran")
  set(others "")
  if(ARG_SEPARATE)
    list(JOIN ARG_SEPARATE ":" filter)
    set(others ";GTEST_FILTER=-${filter}")
  endif()
  set(runs 1 ${ARG_SCALES})
  list(REMOVE_DUPLICATES runs)
  foreach(scale ${runs})
    if(scale STREQUAL "1")
      set(test ${name})
      set(env "KAV_SCREENSHOT_DIR=${shots};KAV_TEST_TIME_SCALE=${KAV_TEST_TIME_SCALE}")
    else()
      set(test ${name}_x${scale})
      set(env "KAV_SCREENSHOT_DIR=${shots};KAV_TEST_TIME_SCALE=${KAV_TEST_TIME_SCALE};QT_SCALE_FACTOR=${scale};KAV_SCREENSHOT_SUFFIX=@${scale}x")
    endif()
    if(ARG_SHARDS EQUAL 1)
      add_test(NAME ${test}
               COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-under-xvfb.sh $<TARGET_FILE:${name}>
               WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
      set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "${env}${others}")
    else()
      math(EXPR last "${ARG_SHARDS} - 1")
      foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        set(shard ${test}.${number}of${ARG_SHARDS})
        add_test(NAME ${shard}
                 COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-under-xvfb.sh $<TARGET_FILE:${name}>
                 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${shard} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
          ENVIRONMENT "${env}${others};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
          FAIL_REGULAR_EXPRESSION "${none}" COST ${ARG_SHARDS})
      endforeach()
    endif()
  endforeach()
  foreach(case IN LISTS ARG_SEPARATE)
    add_test(NAME ${case}
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-under-xvfb.sh $<TARGET_FILE:${name}> --gtest_filter=${case}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${case} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "KAV_SCREENSHOT_DIR=${shots};KAV_TEST_TIME_SCALE=${KAV_TEST_TIME_SCALE}"
      FAIL_REGULAR_EXPRESSION "${none}")
  endforeach()
endfunction()

# kav_libraries(<var> <dir>)
# Sets <var> to the static, shared, module and object libraries defined in <dir> and below.
function(kav_libraries var dir)
  set(result)
  set(dirs ${dir})
  while(dirs)
    list(POP_FRONT dirs d)
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$")
        list(APPEND result ${target})
      endif()
    endforeach()
    get_property(children DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${children})
  endwhile()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# kav_reached_libraries(<var> <target>...)
# Sets <var> to the libraries the targets link, followed through the libraries they link.
function(kav_reached_libraries var)
  set(queue ${ARGN})
  set(seen)
  set(result)
  while(queue)
    list(POP_FRONT queue target)
    if(target IN_LIST seen OR NOT TARGET ${target})
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$")
      list(APPEND result ${target})
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      if(type STREQUAL "INTERFACE_LIBRARY" AND property STREQUAL "LINK_LIBRARIES")
        continue()
      endif()
      get_target_property(deps ${target} ${property})
      foreach(dep IN LISTS deps)
        # A static library's private dependencies reach its users as $<LINK_ONLY:dep>.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
        if(NOT dep MATCHES "^\\$<" AND NOT dep MATCHES "::" AND TARGET ${dep})
          list(APPEND queue ${dep})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# kav_instrument_for_fuzzing()
# Gives the libraries the fuzz targets link (kav_add_fuzz, followed through the libraries they
# link) the coverage instrumentation libFuzzer is guided by, so fuzz targets see the code of the
# layers they reach; the others (skins, lists, table and forms) compile without it, as it would
# cost compile and run time and guide nothing there. The libraries that link Qt or that no fuzz
# target links compile with KAV_GUI_LIB_COMPILE_OPTIONS: their tests spend their time in Qt, and
# the fuzz targets' heavy runs stay in the libraries below. So do those that only fuzz runs of a
# fixed time reach (the local room's): slower code makes such a run try fewer inputs, not last
# longer, and compiles in half the time; the libraries a run of a fixed number of inputs reaches
# keep the build type's options. The fuzz targets themselves keep -fsanitize=fuzzer; other
# programs link the coverage callbacks through -fsanitize=fuzzer-no-link (set by the root list).
function(kav_instrument_for_fuzzing)
  get_property(fuzz_targets GLOBAL PROPERTY KAV_FUZZ_TARGETS)
  get_property(counted_targets GLOBAL PROPERTY KAV_FUZZ_COUNTED_TARGETS)
  kav_reached_libraries(instrumented ${fuzz_targets})
  kav_reached_libraries(optimized ${counted_targets})
  # The precompiled headers' hosts are libraries too: each gets its users' options.
  kav_libraries(libraries ${CMAKE_SOURCE_DIR})
  foreach(target IN LISTS libraries)
    get_target_property(deps ${target} LINK_LIBRARIES)
    if(NOT deps)
      set(deps)
    endif()
    kav_links_qt(qt ${deps})
    # The optimised libraries are instrumented ones: a run of a fixed number of inputs is a fuzz run.
    if(qt OR NOT target IN_LIST optimized)
      target_compile_options(${target} PRIVATE ${KAV_GUI_LIB_COMPILE_OPTIONS})
    endif()
  endforeach()
  foreach(target IN LISTS instrumented)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    # The compiler takes a precompiled header only from a compile with the same options: an
    # instrumented library reuses an instrumented host's, built with its options.
    get_target_property(host ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(host MATCHES "^kav_pch_lib")
      set(options -fsanitize=fuzzer-no-link)
      set(fuzz_host ${host}_fuzz)
      if(host MATCHES "_qt$" OR NOT target IN_LIST optimized)
        list(APPEND options ${KAV_GUI_LIB_COMPILE_OPTIONS})
        if(NOT host MATCHES "_qt$")
          set(fuzz_host ${host}_fuzz_timed)
        endif()
      endif()
      if(NOT TARGET ${fuzz_host})
        kav_pch_lib_host(${fuzz_host} ${options})
      endif()
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${fuzz_host})
    endif()
  endforeach()
endfunction()

# kav_add_programs_target(<target> <dir>)
# A target <target> that builds the programs of <dir> and its subfolders that are not
# EXCLUDE_FROM_ALL, with what they depend on, and nothing else. For tests/: the test programs of
# this build's stage, the fuzz targets and the programs they start (no benchmarks, no program
# the tests do not start).
function(kav_add_programs_target target dir)
  add_custom_target(${target})
  set(dirs ${dir})
  while(dirs)
    list(POP_FRONT dirs d)
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      get_target_property(excluded ${t} EXCLUDE_FROM_ALL)
      if(type STREQUAL "EXECUTABLE" AND NOT excluded)
        add_dependencies(${target} ${t})
      endif()
    endforeach()
    get_property(children DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${children})
  endwhile()
endfunction()
