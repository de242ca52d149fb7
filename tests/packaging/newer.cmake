# A pre-build script for cpack that makes the staged files differ from the released ones, as a
# newer build's would: trivell.exe signed again a second later, and licence.txt with one more line
# end. The upgrade tests then see which files are in place.
math(EXPR later "${CPACK_TRIVELL_SOURCE_DATE_EPOCH} + 1")
set(ENV{SOURCE_DATE_EPOCH} ${later})
execute_process(COMMAND ${CPACK_TRIVELL_SIGN} ${CPACK_TEMPORARY_DIRECTORY}/bin/trivell.exe
                COMMAND_ERROR_IS_FATAL ANY)
file(APPEND ${CPACK_TEMPORARY_DIRECTORY}/licence.txt "\r\n")
