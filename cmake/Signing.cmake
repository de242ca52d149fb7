# Signing of the shipped Windows files with osslsigncode, by ${TRIVELL_SIGN} (made from
# packaging/windows/sign.sh.in): trivell.exe when it is linked, the installers when they are packed.
# A real certificate is given in the environment at build and pack time (TRIVELL_SIGNING_PKCS12
# and TRIVELL_SIGNING_PASSWORD) and never written into the build; without one, the build makes a
# test certificate of its own in ${PROJECT_BINARY_DIR}/signing.
find_program(OSSLSIGNCODE osslsigncode REQUIRED)
find_program(OPENSSL openssl REQUIRED)
set(TRIVELL_SIGNING_DIR ${PROJECT_BINARY_DIR}/signing)
if(NOT EXISTS ${TRIVELL_SIGNING_DIR}/test-cert.pem)
  file(MAKE_DIRECTORY ${TRIVELL_SIGNING_DIR})
  execute_process(
    COMMAND ${OPENSSL} req -x509 -newkey rsa:3072 -nodes -days 3650
            -subj "/CN=${TRIVELL_MAKER} test code signing/O=${TRIVELL_MAKER}"
            -addext extendedKeyUsage=codeSigning -addext keyUsage=critical,digitalSignature
            -keyout ${TRIVELL_SIGNING_DIR}/test-key.pem -out ${TRIVELL_SIGNING_DIR}/test-cert.pem
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
  if(failed)
    file(REMOVE ${TRIVELL_SIGNING_DIR}/test-cert.pem)
    message(FATAL_ERROR "No test certificate for signing: ${errors}")
  endif()
endif()
set(TRIVELL_SIGN ${PROJECT_BINARY_DIR}/sign.sh)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/sign.sh.in ${TRIVELL_SIGN} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

# Signs a program each time it is linked.
function(trivell_sign target)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${TRIVELL_SIGN} $<TARGET_FILE:${target}>
                     VERBATIM)
endfunction()
