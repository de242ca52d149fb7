# The Windows resource script (version information, the manifest and the icons), filled in from
# the project's identity and the changelog: ${PROJECT_BINARY_DIR}/trivell.rc.
include(${CMAKE_CURRENT_LIST_DIR}/Release.cmake)
set(TRIVELL_ICON_FILE ${PROJECT_SOURCE_DIR}/ui/assets/app-icon.ico)
set(TRIVELL_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(TRIVELL_MANIFEST_FILE ${PROJECT_BINARY_DIR}/trivell.manifest)
configure_file(${PROJECT_SOURCE_DIR}/app/trivell.manifest.in ${TRIVELL_MANIFEST_FILE} @ONLY)
# The resource compiler names no files it reads to the build, so the script carries their
# checksum: a changed icon or picture changes the script, and every program built with it is
# built again.
set(trivell_resource_files ${TRIVELL_ICON_FILE} ${PROJECT_SOURCE_DIR}/ui/assets/about-icon.ico
    ${PROJECT_SOURCE_DIR}/ui/assets/logo.bmp ${TRIVELL_MANIFEST_FILE})
set(TRIVELL_RESOURCE_FILES_SHA256 "")
foreach(file ${trivell_resource_files})
  file(SHA256 ${file} sum)
  string(APPEND TRIVELL_RESOURCE_FILES_SHA256 " ${sum}")
endforeach()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${trivell_resource_files})
configure_file(${PROJECT_SOURCE_DIR}/app/trivell.rc.in ${PROJECT_BINARY_DIR}/trivell.rc @ONLY)
if(WIN32)
  enable_language(RC)
endif()
if(TRIVELL_FACE STREQUAL "win32")
  include(${CMAKE_CURRENT_LIST_DIR}/Signing.cmake)
endif()
