# Signing of the shipped Windows files with osslsigncode, by ${TRIVELL_SIGN} (made from
# packaging/windows/sign.sh.in, which lists its settings): trivell.exe when it is linked, the
# installers when they are packed. A real certificate is given in the environment at build and
# pack time, as a .p12 file or on a PKCS#11 token, and never written into the build; without one,
# the build makes a test certificate of its own in ${PROJECT_BINARY_DIR}/signing.
#
# A release build (TRIVELL_RELEASE) is what is published: it is signed only with a real
# certificate and with a timestamp, and stops, at configure time already, when they are not set.
option(TRIVELL_RELEASE "A build to publish: signed with a real certificate and timestamped" OFF)
find_program(OSSLSIGNCODE osslsigncode REQUIRED)
find_program(OPENSSL openssl REQUIRED)
set(TRIVELL_SIGNING_DIR ${PROJECT_BINARY_DIR}/signing)
set(TRIVELL_SIGN ${PROJECT_BINARY_DIR}/sign.sh)
if(TRIVELL_RELEASE)
  set(TRIVELL_SIGNING_RELEASE 1)
else()
  set(TRIVELL_SIGNING_RELEASE 0)
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/sign.sh.in ${TRIVELL_SIGN} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
execute_process(COMMAND ${TRIVELL_SIGN} --check RESULT_VARIABLE refused ERROR_VARIABLE reason
                ERROR_STRIP_TRAILING_WHITESPACE)
if(refused)
  message(FATAL_ERROR "Signing: ${reason}")
endif()

if(NOT TRIVELL_RELEASE AND NOT EXISTS ${TRIVELL_SIGNING_DIR}/test-cert.pem)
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

# Signs a program each time it is linked.
function(trivell_sign target)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${TRIVELL_SIGN} $<TARGET_FILE:${target}>
                     VERBATIM)
endfunction()
