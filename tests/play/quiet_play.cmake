# `make play` on a tree that is built already, with no display, as a player types it in the
# source folder: it must print nothing but the game's own lines (no CMake or make chatter,
# no developers' log): what it plays and the line of its dungeon run.
#
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -P quiet_play.cmake

cmake_minimum_required(VERSION 3.25)

string(RANDOM LENGTH 8 tag)
set(data /tmp/emberhunt-play-${tag})
file(REMOVE_RECURSE ${data})
# The make of a surrounding build must not leak its jobs into this one; an English system
# outside Europe goes through the consent step at once.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u LANGUAGE
                        LC_ALL=C.UTF-8 EMBERHUNT_DATA_DIR=${data} make play BUILD=${BUILD_DIR}
                WORKING_DIRECTORY ${SOURCE_DIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
file(REMOVE_RECURSE ${data})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make play exited with ${rc}:\n${out}")
endif()

string(REGEX REPLACE "\n$" "" trimmed "${out}")
string(REPLACE "\n" ";" lines "${trimmed}")
set(foreign "")
foreach(line IN LISTS lines)
  if(line STREQUAL "no display found: playing one dungeon run headless (mode 1, stage 1)")
  elseif(line MATCHES "^{\"run\":1,\"mode\":1,\"stage\":1,\"outcome\":\"(clear|defeat)\",")
  else()
    string(APPEND foreign "  ${line}\n")
  endif()
endforeach()
if(NOT foreign STREQUAL "")
  message(FATAL_ERROR "make play printed lines that are not the game's own:\n${foreign}\nwhole output:\n${out}")
endif()
if(NOT out MATCHES "\"run\":1,\"mode\":1,\"stage\":1,\"outcome\":")
  message(FATAL_ERROR "make play did not print the line of its run:\n${out}")
endif()
message(STATUS "make play printed only the game's lines")
