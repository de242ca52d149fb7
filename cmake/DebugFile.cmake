# The Windows program ships without its symbols, and they are kept in the build beside it:
# trivell_keep_debug_file(target) moves them from the linked program into NAME.debug next to
# NAME.exe, which a debugger finds by the link (name and checksum) that the program keeps. Crash
# reports from users can then be read with the build they came from; the downloads never carry
# the file. Every other program (the tests, the benchmarks) is linked without its symbols.
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Build folders configured when every program was stripped at link time keep that in their cache.
  if(CMAKE_EXE_LINKER_FLAGS_RELEASE STREQUAL "-s")
    set_property(CACHE CMAKE_EXE_LINKER_FLAGS_RELEASE PROPERTY VALUE "")
  endif()
  add_compile_options($<$<CONFIG:Release>:-g>)
  set(keeps_debug_file $<BOOL:$<TARGET_PROPERTY:TRIVELL_KEEPS_DEBUG_FILE>>)
  add_link_options($<$<AND:$<CONFIG:Release>,$<NOT:${keeps_debug_file}>>:-s>)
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
