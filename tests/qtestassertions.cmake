# Fails when a test source uses a QtTest assertion macro. Every test here is a GoogleTest test, and
# those macros record a failure only inside QTest::qExec: anywhere else they return from the test
# without a word, so a failing check passes and the lines after it never run. The waits and event
# helpers of QTest (qWaitFor, mouseClick, ...) are not assertions and are fine.
# Run as: cmake -DSOURCE_DIR=<the tests folder> -P qtestassertions.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
set(macro "Q(TRY_[A-Z0-9_]+|VERIFY[A-Z0-9_]*|COMPARE[A-Z0-9_]*|FAIL|SKIP|EXPECT_FAIL|FETCH)[ \t]*\\(")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    # What a comment says about the macros is no use of them.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "(^|[^A-Za-z0-9_])${macro}")
      string(APPEND found "\n  ${source}:${number}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "QtTest assertions in GoogleTest sources; use EXPECT_TRUE(waitFor(...)) and the "
                      "other GoogleTest assertions instead:${found}")
endif()
message(STATUS "No QtTest assertion in the GoogleTest sources under ${SOURCE_DIR}")
