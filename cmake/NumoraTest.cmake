# numora_add_test(name SOURCES a.cpp ... LIBS target ... [WIDGETS] [QAPP] [QTEST]
#                 [ENVIRONMENT_MODIFICATION op ...])
# Builds one test executable, links it and registers it with ctest. WIDGETS runs it on
# Qt's offscreen platform (on Linux; see below for Windows). QAPP (implies WIDGETS) links a GoogleTest main that creates the
# QApplication widget tests need (tests/support/widget_test_main.cpp) in place of gtest_main,
# and the test support library (tests/support: the shared fixtures and the services' doubles).
# ENVIRONMENT_MODIFICATION is given to every test of the executable.
#
# Each GoogleTest case is a ctest test of its own, named <name>.<Suite>.<Case> (so `ctest -R
# entry_tests` still picks a whole executable), labelled `unit`, or `widget` when it shows
# windows: `ctest -L unit`. The cases are listed when ctest starts (the executable run with
# --gtest_list_tests in ctest's environment, again only after it is rebuilt), not at the build,
# where the sanitizer build would check the listing run for leaks without the suppressions.
# A case that calls GTEST_SKIP shows as skipped.
#
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(NUMORA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  add_test(NAME windows_wine_prefix
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/windows/wine-prefix.sh --headless ${NUMORA_WINE_PREFIX}
            "PATH=${NUMORA_WINE_RUNTIME_PATH}C:\\windows\\system32\;C:\\windows")
  set_tests_properties(windows_wine_prefix PROPERTIES FIXTURES_SETUP numora_wine_prefix
    TIMEOUT 120 LABELS windows)
endif()

# Runs a test of the Windows build in the build's Wine prefix; does nothing in other builds.
# WIDGETS: the test shows windows. The programs of one prefix share its desktop, where one
# test's window takes the activation another waits for, and its clipboard: such tests run one
# at a time.
function(numora_test_under_wine name)
  cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
  if(NUMORA_WINE_PREFIX)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT WINEPREFIX=${NUMORA_WINE_PREFIX}
                 WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED numora_wine_prefix)
    set_property(TEST ${name} APPEND PROPERTY LABELS windows)
    if(ARG_WIDGETS)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK numora_wine_desktop)
    endif()
  endif()
endfunction()

include(GoogleTest)

function(numora_add_test name)
  cmake_parse_arguments(ARG "WIDGETS;QAPP;QTEST" "" "SOURCES;LIBS;ENVIRONMENT_MODIFICATION" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QTEST)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  elseif(ARG_QAPP)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} numora_qapp_test_main numora_test_support
      GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  set(env "NUMORA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_WIDGETS OR ARG_QAPP)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
    set(label widget)
  else()
    set(label unit)
  endif()
  # Under Wine each executable stays one ctest test, which runs all its cases: there every
  # process costs a Wine start (0.2 s for a case of the engine's tests, 1.1 to 1.4 s for one of
  # the services' or the entry screens' tests, which start Qt's Windows platform), and the widget
  # tests run one at a time, so a process per case would add over three minutes to the suite
  # (some 170 widget cases, against about 30 s for their executables' whole runs).
  if(ARG_QTEST OR NUMORA_WINE_PREFIX)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120 LABELS ${label})
    if(ARG_ENVIRONMENT_MODIFICATION)
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT_MODIFICATION "${ARG_ENVIRONMENT_MODIFICATION}")
    endif()
    if(ARG_WIDGETS OR ARG_QAPP)
      numora_test_under_wine(${name} WIDGETS)
    else()
      numora_test_under_wine(${name})
    endif()
    return()
  endif()
  # A widget test's listing starts its QApplication too: on the offscreen platform, as its
  # tests run, set in ctest's own environment for the listing only.
  if(ARG_WIDGETS OR ARG_QAPP)
    set(listing_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_listing.cmake)
    file(WRITE ${listing_file}
      "set(numora_platform \"\$ENV{QT_QPA_PLATFORM}\")\n"
      "set(ENV{QT_QPA_PLATFORM} offscreen)\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${listing_file})
  endif()
  gtest_discover_tests(${name} TEST_PREFIX ${name}. TEST_LIST ${name}_cases
    NO_PRETTY_TYPES NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  # The properties of the listed cases, set by a script ctest reads after the listing (the
  # listing's own PROPERTIES cannot carry lists such as ENVIRONMENT).
  set(properties_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties_file}
    "foreach(test IN LISTS ${name}_cases)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES TIMEOUT 120 LABELS ${label}\n"
    "    ENVIRONMENT [==[${env}]==]\n"
    "    ENVIRONMENT_MODIFICATION [==[${ARG_ENVIRONMENT_MODIFICATION}]==])\n"
    "endforeach()\n")
  if(ARG_WIDGETS OR ARG_QAPP)
    file(APPEND ${properties_file} "set(ENV{QT_QPA_PLATFORM} \"\${numora_platform}\")\n")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_file})
endfunction()
