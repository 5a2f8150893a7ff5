# rvt_add_test(name SOURCES ... LIBS ... [THREADED] [EMULATED] [TIMEOUT seconds] [LABEL label])
# THREADED tests are also collected under the threaded_tests target and the "threads" label,
# which the ThreadSanitizer pass builds and runs. EMULATED tests run under umockdev-wrapper,
# which shows them the emulated /sys and /dev of their testbed.
# Every case gets a ctest TIMEOUT, so a hang fails the case instead of running out CI's time.
# The limits of each kind below leave room for a slow two-core machine under the sanitizers;
# TIMEOUT gives a suite whose cases take longer its own. They guard against hangs and time
# nothing. LABEL gives the suite that label instead: the test presets leave out "full_matrix",
# the whole fault matrices over the emulated kernel, too slow for CI.
if(NOT TARGET threaded_tests)
  add_custom_target(threaded_tests)
endif()

set(RVT_TEST_TIMEOUT 120)
set(RVT_THREADED_TEST_TIMEOUT 180)
set(RVT_EMULATED_TEST_TIMEOUT 300)
# A whole suite in one ctest test, on an X display of its own.
set(RVT_DISPLAY_TEST_TIMEOUT 300)

function(rvt_add_test name)
  cmake_parse_arguments(ARG "THREADED;EMULATED" "TIMEOUT;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} rvt_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  set(label unit)
  set(timeout ${RVT_TEST_TIMEOUT})
  if(ARG_THREADED)
    set(label threads)
    set(timeout ${RVT_THREADED_TEST_TIMEOUT})
    add_dependencies(threaded_tests ${name})
  endif()
  if(ARG_EMULATED)
    find_program(UMOCKDEV_WRAPPER umockdev-wrapper REQUIRED)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/umockdev/run-under-umockdev)
    set(timeout ${RVT_EMULATED_TEST_TIMEOUT})
  endif()
  if(ARG_TIMEOUT)
    set(timeout ${ARG_TIMEOUT})
  endif()
  if(ARG_LABEL)
    # One label only: gtest_discover_tests passes no list through to its tests' properties.
    set(label ${ARG_LABEL})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout}
    DISCOVERY_TIMEOUT 60)
endfunction()

# rvt_add_display_test(name TARGET test-program [WINDOW_MANAGER] [SCALE factor] [LABEL label])
# Runs a whole test program as one ctest test on an Xvfb display of its own (1024 x 768),
# under openbox with WINDOW_MANAGER, at QT_SCALE_FACTOR with SCALE. LABEL is "threads" when the
# program is a THREADED one, so that the ThreadSanitizer pass, which builds only those, runs it.
function(rvt_add_display_test name)
  cmake_parse_arguments(ARG "WINDOW_MANAGER" "TARGET;SCALE;LABEL" "" ${ARGN})
  set(manager)
  if(ARG_WINDOW_MANAGER)
    set(manager --window-manager)
  endif()
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-on-x-display ${manager} $<TARGET_FILE:${ARG_TARGET}>)
  set(label unit)
  if(ARG_LABEL)
    set(label ${ARG_LABEL})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${RVT_DISPLAY_TEST_TIMEOUT})
  if(ARG_SCALE)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_SCALE_FACTOR=${ARG_SCALE})
  endif()
endfunction()
