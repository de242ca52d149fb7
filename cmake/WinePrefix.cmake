# The cross build's tests run under Wine, in one scratch Wine prefix inside the build folder that
# the wine_prefix fixture sets up before them and takes down after them, even when one fails
# (tests/wine/set-up.sh and tear-down.sh). ctest adds both to any selection of tests, so that
# `ctest --preset windows -R ui_win32_face` runs alone. A test gets the prefix with one line:
#   trivell_needs_wine_prefix(NAME...)
# trivell_add_test and trivell_add_window_test say it for theirs.
set(TRIVELL_WINE_PREFIX ${PROJECT_BINARY_DIR}/wineprefix)
# What the set-up started and the number of the prefix's X display, for the tear-down and for the
# tests that drive the prefix's own windows (TRIVELL_ON_WINE_DISPLAY).
set(TRIVELL_WINE_SESSION ${PROJECT_BINARY_DIR}/wine-session)
set(TRIVELL_ON_WINE_DISPLAY ${PROJECT_SOURCE_DIR}/tests/wine/on-display.sh ${TRIVELL_WINE_SESSION})

# The same settings for every test, as an environment modification rather than ENVIRONMENT, so
# that a test's own ENVIRONMENT keeps them. Without a display: the windows a test shows are on a
# display of its own (tests/ui/win32/in-session.sh) or the prefix's (TRIVELL_ON_WINE_DISPLAY),
# never on the screen of whoever runs ctest.
set(trivell_wine_environment
    WINEPREFIX=set:${TRIVELL_WINE_PREFIX}
    # The light copies of the prefix that the tests' own sessions run in (in-session.sh).
    TRIVELL_WINE_SESSIONS=set:${PROJECT_BINARY_DIR}/wine-sessions
    WINEARCH=set:win64
    WINEDEBUG=set:-all
    # No .NET or Gecko installs, no desktop entries for what the installers put in the Start
    # menu, and no debugger, which would hold a crashed program until the test's time-out (the
    # test programs print their stack themselves: tests/wine/CrashStack.cpp). The semicolons are
    # escaped for this list and again for CTest's.
    "WINEDLLOVERRIDES=set:mscoree,mshtml=\\\\;winemenubuilder.exe=d\\\\;winedbg.exe=d"
    DISPLAY=unset:)

function(trivell_needs_wine_prefix)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${trivell_wine_environment})
endfunction()

set(wine_scripts ${PROJECT_SOURCE_DIR}/tests/wine)
add_test(NAME wine_prefix_setup COMMAND ${wine_scripts}/set-up.sh ${TRIVELL_WINE_SESSION})
add_test(NAME wine_prefix_cleanup COMMAND ${wine_scripts}/tear-down.sh ${TRIVELL_WINE_SESSION})
set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine_prefix)
set_tests_properties(wine_prefix_cleanup PROPERTIES FIXTURES_CLEANUP wine_prefix)
set_property(TEST wine_prefix_setup wine_prefix_cleanup
             APPEND PROPERTY ENVIRONMENT_MODIFICATION ${trivell_wine_environment})
