# The Windows resource script (version information and the application icon), filled in from
# the project's version: ${PROJECT_BINARY_DIR}/trivell.rc.
set(TRIVELL_ICON_FILE ${PROJECT_SOURCE_DIR}/ui/assets/app-icon.ico)
configure_file(${PROJECT_SOURCE_DIR}/app/trivell.rc.in ${PROJECT_BINARY_DIR}/trivell.rc @ONLY)
if(WIN32)
  enable_language(RC)
endif()
