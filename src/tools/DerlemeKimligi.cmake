# Writes HEDEF with the commit of KAYNAK, leaving the file untouched when it
# already says the same.
execute_process(COMMAND git rev-parse --short HEAD WORKING_DIRECTORY ${KAYNAK}
                OUTPUT_VARIABLE kimlik OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE sonuc)
if(NOT sonuc EQUAL 0 OR NOT kimlik)
  set(kimlik "-")
else()
  execute_process(COMMAND git diff --quiet HEAD -- src WORKING_DIRECTORY ${KAYNAK} RESULT_VARIABLE degisik ERROR_QUIET)
  if(NOT degisik EQUAL 0)
    set(kimlik "${kimlik}+")
  endif()
endif()
set(icerik "#pragma once\n#define KAVELMONT_DERLEME \"${kimlik}\"\n")
if(EXISTS ${HEDEF})
  file(READ ${HEDEF} eski)
endif()
if(NOT "${eski}" STREQUAL "${icerik}")
  file(WRITE ${HEDEF} "${icerik}")
endif()
