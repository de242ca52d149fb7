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
# The Windows program gets the same stack protection and fortified calls: their checks come from
# mingw-w64's libssp, which the compiler driver links (statically, as everything here) when the
# link asks for the protector. Its header asks Windows for address space layout randomisation
# with a high-entropy base, no execution of data pages, and says that the program is aware of
# terminal servers, so that Remote Desktop sessions run it without compatibility shims.
elseif(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-fstack-protector-strong -Wl,--nxcompat -Wl,--dynamicbase -Wl,--high-entropy-va
                   -Wl,--tsaware)
endif()
