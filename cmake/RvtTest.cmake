# rvt_add_test(name SOURCES ... LIBS ... [THREADED])
# THREADED tests are also collected under the threaded_tests target and the "threads" label,
# which the ThreadSanitizer pass builds and runs.
if(NOT TARGET threaded_tests)
  add_custom_target(threaded_tests)
endif()

function(rvt_add_test name)
  cmake_parse_arguments(ARG "THREADED" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} rvt_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  set(label unit)
  if(ARG_THREADED)
    set(label threads)
    add_dependencies(threaded_tests ${name})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
