# Run by cpack on each package it has made, before it copies it out and writes its checksum.
set(epoch ${CPACK_TRIVELL_SOURCE_DATE_EPOCH})
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  # The archive's entries also carry the staged files' change times, which no one can set.
  if(package MATCHES "\\.zip$")
    execute_process(COMMAND ${CPACK_TRIVELL_STRIP_NONDETERMINISM} -T ${epoch} ${package}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
# The External generator (the MSIs) leaves CPack's description of the package beside them, with a
# checksum: it is not a download. The generator after it takes it away.
file(REMOVE ${CPACK_OUTPUT_FILE_PREFIX}/${CPACK_PACKAGE_FILE_NAME}.json
     ${CPACK_OUTPUT_FILE_PREFIX}/${CPACK_PACKAGE_FILE_NAME}.json.sha256)
# After the last package, the zip: the winget and Scoop manifests of all of them.
if(CPACK_GENERATOR STREQUAL "ZIP")
  include(${CMAKE_CURRENT_LIST_DIR}/manifests.cmake)
endif()
