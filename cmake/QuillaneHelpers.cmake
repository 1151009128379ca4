# Shared build settings: the compile settings of every target and the one way a test is registered.

# The project's compile settings, linked by every target of ours: the warnings of each compiler, Qt's
# strictness (no implicit conversion between QString and 8-bit text or URLs, nor from QByteArray to a C string;
# no narrowing in a connect; QString sums built in one allocation), and
# the sanitizers when asked for. Third-party headers come in as system includes and stay quiet.
add_library(quillane_compile_settings INTERFACE)
target_compile_options(quillane_compile_settings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wshadow -Wcast-align -Wcast-qual>
  $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU,Clang,AppleClang>>:-Wnon-virtual-dtor -Wold-style-cast
                                                                          -Woverloaded-virtual>
  # For the Windows build to come: level 4, standard conformance, and as warnings at level 1 the
  # non-virtual destructor (C4265) and shadowing (C4456-C4458) checks that GCC's flags above make.
  $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive- /w14265 /w14456 /w14457 /w14458>)
if(QUILLANE_WARNINGS_AS_ERRORS)
  target_compile_options(quillane_compile_settings INTERFACE $<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>)
  # GCC 12 at -O3 reports an overlapping copy inside libstdc++'s own string concatenation (its bug 105329):
  # still shown, never fatal there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(quillane_compile_settings INTERFACE -Wno-error=restrict)
    # Under the sanitizers it also finds std::function members inside libstdc++'s std::regex used
    # uninitialized, where they are not: shown, not fatal.
    if(QUILLANE_ASAN)
      target_compile_options(quillane_compile_settings INTERFACE -Wno-error=maybe-uninitialized)
    endif()
  endif()
endif()
# What Qt deprecated up to the oldest Qt the project builds with (6.4, Debian 12's) is hidden, so that a use of
# it shows now rather than when a later Qt removes it: Qt 6.5 and later read QT_DISABLE_DEPRECATED_UP_TO, Qt
# 6.4 only QT_DISABLE_DEPRECATED_BEFORE.
target_compile_definitions(quillane_compile_settings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_UP_TO=0x060400 QT_DISABLE_DEPRECATED_BEFORE=0x060500)
if(QUILLANE_ASAN)
  target_compile_options(quillane_compile_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(quillane_compile_settings INTERFACE -fsanitize=address,undefined)
endif()

# The locale every test runs in unless it sets one itself: the texts it compares are the English ones, shown
# under C whatever the machine's own locale says (LANGUAGE counts even under C.UTF-8, so it is emptied).
set(QUILLANE_TEST_LOCALE LC_ALL=C.UTF-8 LANGUAGE=)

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
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest Threads::Threads quillane_compile_settings)
  if(NOT T_QT)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set(env ${QUILLANE_TEST_LOCALE} ${T_ENVIRONMENT})
  if(T_QT)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  # Given through env(1): as the tests' ENVIRONMENT property, a list would lose all but its first entry
  # on its way through test discovery.
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "env;${env}")
  # No prefix at all rather than an empty one, which newer CMake (3.31) warns of.
  set(prefix)
  if(T_PREFIX)
    set(prefix TEST_PREFIX "${T_PREFIX}")
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 30
    ${prefix}
    PROPERTIES TIMEOUT ${T_TIMEOUT} ${T_PROPERTIES})
endfunction()

# quillane_render_icons(TARGET FOLDER SIZE...): the icon's SVG drawn at build time as FOLDER/SIZE.png, SIZE x SIZE,
# for each size, by the custom target TARGET. rsvg-convert is the renderer the desktop's own icon loader uses, so
# the bitmaps look like the SVG does elsewhere.
function(quillane_render_icons target folder)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/quillane.svg)
  set(pngs)
  foreach(size IN LISTS ARGN)
    set(png ${folder}/${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${pngs})
endfunction()
