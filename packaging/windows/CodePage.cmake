# The MSIs' tables are written in Windows code page 1252 (trivell.wxs), which Windows Installer
# shows the same on every Windows: a name that it cannot hold would come out garbled in Apps &
# features, or break the package. Stops the configuration on such a name:
#   trivell_check_code_page(VARIABLE...)
function(trivell_check_code_page)
  find_program(ICONV iconv REQUIRED)
  string(RANDOM LENGTH 12 tag)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/code-page-probe-${tag}.txt)
  foreach(variable IN LISTS ARGN)
    file(WRITE ${probe} "${${variable}}")
    execute_process(COMMAND ${ICONV} -f UTF-8 -t WINDOWS-1252 INPUT_FILE ${probe} OUTPUT_QUIET
                    ERROR_QUIET RESULT_VARIABLE unwritable)
    file(REMOVE ${probe})
    if(unwritable)
      message(FATAL_ERROR
        "${variable} is \"${${variable}}\": the MSIs are written in Windows code page 1252 "
        "(Western European), which cannot hold all of its characters. Write it with letters of "
        "that code page (Latin letters with the accents of Western European languages).")
    endif()
  endforeach()
endfunction()
