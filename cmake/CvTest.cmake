# cv_test(<name> [GUI] SOURCES <files...> LINKS <targets...> [PLATFORM <platform>] [PREFIX <prefix>]
#         [COST <cost>] [NO_DISCOVERY])
# GUI tests get a QApplication (offscreen, or the Qt platform given, with its options), the
# others a QCoreApplication; both run sealed from the machine, with a home, data folders and
# settings of their own and no printing system of the machine's (tests/support/AmbienteTest.h).
# A PREFIX names the tests of one of several programs built from the same source. NO_DISCOVERY: the
# caller lists the program's tests itself (cv_discover_tests), once for each way it runs them.
function(cv_test name)
  cmake_parse_arguments(ARG "GUI;NO_DISCOVERY" "PLATFORM;PREFIX;COST" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE cv_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE cv_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock cv_common_cfg)
  target_compile_definitions(${name} PRIVATE CV_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  if(NOT MSVC)
    # Parsing Qt's and GoogleTest's headers is most of a test file's build: a test program's files
    # build a few to a unit. GCC takes the files in a unit for headers, whose fixtures in an anonymous
    # namespace it would warn of.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  if(NOT ARG_NO_DISCOVERY)
    cv_discover_tests(${name} PREFIX "${ARG_PREFIX}" PLATFORM "${ARG_PLATFORM}" COST "${ARG_COST}")
  endif()
endfunction()

# cv_discover_tests(<target> [PREFIX <prefix>] [PLATFORM <platform>] [COST <cost>] [LABELS <labels...>]
#                   [EXTRA_ARGS <args...>] [FILTER <gtest filter>]): the tests of a test program, one CTest
# test each (those the FILTER names, where given), for every test program, those with a main() of their
# own included. A test that reports itself skipped
# (GTEST_SKIP) counts as skipped, which tools/run-tests.sh lists. A program run in several ways is
# listed once for each, under a PREFIX of its own, with the arguments each way gives it. A COST puts
# a program whose tests take long among the first to start: a clean build has no timings of its
# own, and a long test started last would hold the whole run.
function(cv_discover_tests name)
  cmake_parse_arguments(ARG "" "PLATFORM;PREFIX;COST;FILTER" "EXTRA_ARGS;LABELS" ${ARGN})
  # A text reads as text in every failure message. Every source of a test program sees how to print
  # it: one that did not would print it byte by byte, and could lend that to the others.
  get_target_property(stampa ${name} CV_STAMPA_QT)
  if(NOT stampa)
    set(printer ${PROJECT_SOURCE_DIR}/tests/support/StampaQt.h)
    target_compile_options(${name} PRIVATE "$<IF:$<CXX_COMPILER_ID:MSVC>,/FI${printer},SHELL:-include ${printer}>")
    set_target_properties(${name} PROPERTIES CV_STAMPA_QT ON)
  endif()
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  set(costo 0)
  if(ARG_COST)
    set(costo ${ARG_COST})
  endif()
  set(filtro "")
  if(ARG_FILTER)
    set(filtro TEST_FILTER "${ARG_FILTER}")
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${ARG_PREFIX}"
    ${filtro}
    EXTRA_ARGS ${ARG_EXTRA_ARGS}
    DISCOVERY_TIMEOUT 120
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM}" TIMEOUT 600 COST "${costo}" LABELS "${ARG_LABELS}")
endfunction()
