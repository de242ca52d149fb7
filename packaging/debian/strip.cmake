# Run by cpack on the staged tree after CPack's strip: the program also loses the compiler's
# .comment and .note sections, as dh_strip does for Debian's own packages.
execute_process(COMMAND ${CPACK_TRIVELL_OBJCOPY} --remove-section=.comment --remove-section=.note
                        ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/trivell COMMAND_ERROR_IS_FATAL ANY)
