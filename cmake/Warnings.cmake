# Our own targets build warning-free; call this on each of them. The presets that CI builds set
# TRIVELL_WERROR, so that a new warning fails the build instead of scrolling past.
option(TRIVELL_WERROR "Treat warnings as errors" OFF)
function(trivell_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- $<$<BOOL:${TRIVELL_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                             $<$<BOOL:${TRIVELL_WERROR}>:-Werror>)
  endif()
endfunction()
