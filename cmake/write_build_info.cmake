# Writes showrite_build_info.h: SHOWRITE_VERSION_TEXT is the version, with
# "(commit X)" from a git checkout and ", modified" when tracked files
# differ from that commit. Run by the showrite_build_info target.
cmake_minimum_required(VERSION 3.25)
set(text "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND commit)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" diff --quiet HEAD --
                    RESULT_VARIABLE modified ERROR_QUIET)
    if(modified EQUAL 1)
      set(text "${text} (commit ${commit}, modified)")
    else()
      set(text "${text} (commit ${commit})")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "#pragma once\n#define SHOWRITE_VERSION_TEXT \"${text}\"\n")
