# The layering test: builds the layer probes (see cmake/Layers.cmake) and checks that every
# include that runs up a layer stops the compile for want of the header, and that every
# include of the layer itself or of a layer below it compiles.
#
#   cmake -DBUILD_DIR=... -DGENERATOR=... -DTARGETS=a;b -P up_includes.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${BUILD_DIR}/layers/probes.txt probes)
if(NOT probes)
  message(FATAL_ERROR "no layer probes were configured")
endif()

# Compile every probe afresh, so the allowed ones are compiled by this run too.
foreach(line ${probes})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 1 source)
  file(TOUCH ${BUILD_DIR}/layer_probes/${source})
endforeach()

if(GENERATOR MATCHES "Ninja")
  set(keep_going -k 0)
else()
  set(keep_going -k)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel 4 --target ${TARGETS} -- ${keep_going}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "the probes that include a higher layer built:\n${out}")
endif()

set(refused_count 0)
set(allowed_count 0)
set(failures "")
foreach(line ${probes})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 layer)
  list(GET fields 1 source)
  list(GET fields 2 header)
  list(GET fields 3 verdict)
  string(REPLACE "." "\\." source_re "${source}")
  string(REPLACE "." "\\." header_re "${header}")
  set(missing "${source_re}:[0-9]+:[0-9]+: fatal error: '?${header_re}'?:? (No such file or directory|file not found)")
  if(verdict STREQUAL "refused")
    math(EXPR refused_count "${refused_count} + 1")
    if(NOT out MATCHES "${missing}")
      string(APPEND failures "  ${layer} may include ${header}, a header of a higher layer\n")
    endif()
  else()
    math(EXPR allowed_count "${allowed_count} + 1")
    if(out MATCHES "${source_re}:[0-9]+:[0-9]+: (fatal )?error")
      string(APPEND failures "  ${layer} cannot include ${header}\n")
    endif()
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "the layers are not kept apart:\n${failures}\nbuild output:\n${out}")
endif()
message(STATUS "${refused_count} includes up a layer refused, ${allowed_count} includes of the layer or below compiled")
