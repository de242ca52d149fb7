# The Windows program ships without its symbols, and they are kept in the build beside it:
# trivell_keep_debug_file(target) moves them from the linked program into NAME.debug next to
# NAME.exe, which a debugger finds by the link (name and checksum) that the program keeps. Crash
# reports from users can then be read with the build they came from; the downloads never carry
# the file. The test programs keep their symbols, so that a crash under Wine prints its stack with
# names and lines (tests/wine/CrashStack.cpp; DWARF 4, the newest that Wine's dbghelp reads); every
# other program (the benchmarks, the tools) is linked without them.
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Build folders configured when every program was stripped at link time keep that in their cache.
  if(CMAKE_EXE_LINKER_FLAGS_RELEASE STREQUAL "-s")
    set_property(CACHE CMAKE_EXE_LINKER_FLAGS_RELEASE PROPERTY VALUE "")
  endif()
  add_compile_options($<$<CONFIG:Release>:-gdwarf-4>)
  set(keeps_debug_file $<BOOL:$<TARGET_PROPERTY:TRIVELL_KEEPS_DEBUG_FILE>>)
  set(keeps_symbols $<OR:${keeps_debug_file},$<BOOL:$<TARGET_PROPERTY:TRIVELL_KEEPS_SYMBOLS>>>)
  add_link_options($<$<AND:$<CONFIG:Release>,$<NOT:${keeps_symbols}>>:-s>)
endif()

function(trivell_keep_debug_file target)
  set_target_properties(${target} PROPERTIES TRIVELL_KEEPS_DEBUG_FILE ON)
  set(program $<TARGET_FILE:${target}>)
  set(debug_file $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.debug)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${program} ${debug_file}
                     COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${debug_file} ${program}
                     VERBATIM)
endfunction()
