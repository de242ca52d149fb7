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
# The manifests describe the downloads of one run of cpack: each generator records the packages
# it made, the first one (NSIS) afresh; after the last one, the zip, the manifests are written
# from that record (manifests.cmake), never from downloads that an earlier run left.
set(TRIVELL_PACKED_RECORD ${CPACK_TOPLEVEL_DIRECTORY}/../packed-downloads.txt)
if(CPACK_GENERATOR STREQUAL "NSIS")
  file(WRITE ${TRIVELL_PACKED_RECORD} "")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${package} NAME)
  file(APPEND ${TRIVELL_PACKED_RECORD} "${name}\n")
endforeach()
if(CPACK_GENERATOR STREQUAL "ZIP")
  include(${CMAKE_CURRENT_LIST_DIR}/manifests.cmake)
  file(REMOVE ${TRIVELL_PACKED_RECORD})
endif()
