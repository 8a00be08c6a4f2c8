# Run once a test program is linked: writes the gtest filters its CTest tests run, one a line, to
# TESTS_FILE, from the program's own --gtest_list_tests: a suite's cases together ("Suite.*"), but
# each case of a parameterized suite ("Titles/Suite.Case/Title") on its own, as such a suite is one
# check over many inputs, often a heavy one each.
#   cmake -D TEST_EXECUTABLE=... -D TESTS_FILE=... -P ListTestSuites.cmake
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  file(REMOVE "${TESTS_FILE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listed}${errors}")
endif()
# A suite's line starts at the margin and ends its name with a dot ("Titles/ServerRules.", maybe
# followed by "  # TypeParam = ..."); its cases follow indented ("  Case/Title  # GetParam() = ...").
string(REPLACE ";" "\\;" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(filters "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "/")
      string(APPEND filters "${suite}.*\n")
    endif()
  elseif(suite MATCHES "/" AND line MATCHES "^  ([^ ]+)")
    # The case's match last: each MATCHES sets CMAKE_MATCH_1 anew.
    string(APPEND filters "${suite}.${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(filters STREQUAL "")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests named no test:\n${listed}")
endif()
file(WRITE "${TESTS_FILE}" "${filters}")
