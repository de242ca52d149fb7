# Run by cpack on each staged tree before it is packed: every file and folder gets the release's
# time, so that no archive or installer records when it was built.
set(epoch ${CPACK_TRIVELL_SOURCE_DATE_EPOCH})
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
endif()
execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch -h -d @${epoch} {} +
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not set the time of the staged files")
endif()
