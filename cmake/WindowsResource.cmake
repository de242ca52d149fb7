# The Windows resource script (version information, the manifest and the icons), filled in from
# the project's identity and the changelog: ${PROJECT_BINARY_DIR}/trivell.rc.
include(${CMAKE_CURRENT_LIST_DIR}/Release.cmake)
set(TRIVELL_ICON_FILE ${PROJECT_SOURCE_DIR}/ui/assets/app-icon.ico)
set(TRIVELL_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(TRIVELL_MANIFEST_FILE ${PROJECT_BINARY_DIR}/trivell.manifest)
configure_file(${PROJECT_SOURCE_DIR}/app/trivell.manifest.in ${TRIVELL_MANIFEST_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/app/trivell.rc.in ${PROJECT_BINARY_DIR}/trivell.rc @ONLY)
if(WIN32)
  enable_language(RC)
endif()
if(TRIVELL_FACE STREQUAL "win32")
  include(${CMAKE_CURRENT_LIST_DIR}/Signing.cmake)
endif()
