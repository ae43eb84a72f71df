# Authenticode signing of what ships, when a certificate is given at configure time:
#   -DZS_SIGN_CERT=cert.pem -DZS_SIGN_KEY=key.pem [-DZS_SIGN_PASSWORD_FILE=pass.txt]
# The program, the CLI, setupaid.dll and the installer are signed as they are built, by
# scripts/sign-pe.sh (osslsigncode). Without a certificate nothing is signed.
set(ZS_SIGN_CERT "" CACHE FILEPATH "Code-signing certificate (PEM or DER); empty: no signing")
set(ZS_SIGN_KEY "" CACHE FILEPATH "The certificate's private key (PEM or DER)")
set(ZS_SIGN_PASSWORD_FILE "" CACHE FILEPATH "A file holding the key's pass phrase, if it has one")

if(ZS_SIGN_CERT)
  find_program(ZS_OSSLSIGNCODE osslsigncode)
  if(NOT ZS_OSSLSIGNCODE)
    message(FATAL_ERROR "ZS_SIGN_CERT is set but osslsigncode is not installed")
  endif()
  if(NOT EXISTS "${ZS_SIGN_CERT}" OR NOT EXISTS "${ZS_SIGN_KEY}")
    message(FATAL_ERROR "ZS_SIGN_CERT and ZS_SIGN_KEY must name existing files")
  endif()
  if(ZS_SIGN_PASSWORD_FILE)
    set(zs_sign_pass "${ZS_SIGN_PASSWORD_FILE}")
  else()
    set(zs_sign_pass "-")
  endif()
  set(ZS_SIGN_COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/sign-pe.sh ${ZS_SIGN_CERT} ${ZS_SIGN_KEY} ${zs_sign_pass}
    CACHE INTERNAL "The command that signs images in place")
else()
  set(ZS_SIGN_COMMAND "" CACHE INTERNAL "The command that signs images in place")
endif()

# Signs target's file after every link, when signing is configured.
function(zs_sign_target target)
  if(ZS_SIGN_COMMAND)
    add_custom_command(TARGET ${target} POST_BUILD COMMAND ${ZS_SIGN_COMMAND} $<TARGET_FILE:${target}> VERBATIM)
  endif()
endfunction()
