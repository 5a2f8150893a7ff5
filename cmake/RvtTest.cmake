# rvt_add_test(name SOURCES ... LIBS ... [THREADED] [EMULATED])
# THREADED tests are also collected under the threaded_tests target and the "threads" label,
# which the ThreadSanitizer pass builds and runs. EMULATED tests run under umockdev-wrapper,
# which shows them the emulated /sys and /dev of their testbed.
if(NOT TARGET threaded_tests)
  add_custom_target(threaded_tests)
endif()

function(rvt_add_test name)
  cmake_parse_arguments(ARG "THREADED;EMULATED" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} rvt_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  set(label unit)
  if(ARG_THREADED)
    set(label threads)
    add_dependencies(threaded_tests ${name})
  endif()
  if(ARG_EMULATED)
    find_program(UMOCKDEV_WRAPPER umockdev-wrapper REQUIRED)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/umockdev/run-under-umockdev)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
