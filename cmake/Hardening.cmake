# The Linux program is built as Debian hardens its packages (dpkg-buildflags with bind-now):
# stack protection, format checks, a read-only relocation table bound at start, a position-
# independent program, and fortified C library calls where the compiler optimises. An
# AddressSanitizer build is not fortified: the two check the same calls in ways that clash.
if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection -Wformat
                      -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  if(NOT TRIVELL_SANITIZE)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
endif()
