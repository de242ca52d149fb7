# A pre-build script for cpack that makes the staged trivell.exe differ from the released one, as
# a newer build's would: signed again a second later. The upgrade tests then see which file is in
# place.
math(EXPR later "${CPACK_TRIVELL_SOURCE_DATE_EPOCH} + 1")
set(ENV{SOURCE_DATE_EPOCH} ${later})
execute_process(COMMAND ${CPACK_TRIVELL_SIGN} ${CPACK_TEMPORARY_DIRECTORY}/bin/trivell.exe
                COMMAND_ERROR_IS_FATAL ANY)
