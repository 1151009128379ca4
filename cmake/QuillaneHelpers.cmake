# Shared build settings: warnings, sanitizers and the one way a test is registered.

# Warnings for a target of ours; third-party headers come in as system includes and stay quiet.
function(quillane_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(QUILLANE_WARNINGS_AS_ERRORS)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
  endif()
  if(QUILLANE_ASAN)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# quillane_add_test(NAME name SOURCES ... [LIBS ...] [ENVIRONMENT VAR=value ...] [TIMEOUT seconds] [QT]
#                   [PREFIX text] [PROPERTIES prop value ...])
# Builds a GoogleTest executable and registers each of its tests with CTest.
# QT marks a test that builds widgets: it runs on the offscreen platform.
# PREFIX goes before the name of each of its CTest entries, for one source built more than once.
# PROPERTIES go onto each of its CTest entries, e.g. RESOURCE_LOCK for tests that share one store.
function(quillane_add_test)
  cmake_parse_arguments(T "QT" "NAME;TIMEOUT;PREFIX" "SOURCES;LIBS;ENVIRONMENT;PROPERTIES" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  quillane_set_warnings(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest Threads::Threads)
  if(NOT T_QT)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set(env ${T_ENVIRONMENT})
  if(T_QT)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  # Given through env(1): as the tests' ENVIRONMENT property, a list would lose all but its first entry
  # on its way through test discovery.
  if(env)
    set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "env;${env}")
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 30
    TEST_PREFIX "${T_PREFIX}"
    PROPERTIES TIMEOUT ${T_TIMEOUT} ${T_PROPERTIES})
endfunction()
