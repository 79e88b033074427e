# Installs the game into a fresh prefix and runs the installed copy headless from a folder
# outside the source tree: it must start on the installed assets and end its run cleanly.
#
#   cmake -DBUILD_DIR=... -DCONFIG=... -DBINDIR=bin -DASSETDIR=share/emberhunt/assets -P installed_copy.cmake

cmake_minimum_required(VERSION 3.25)

string(RANDOM LENGTH 8 tag)
set(prefix /tmp/emberhunt-install-${tag})
file(REMOVE_RECURSE ${prefix})
file(MAKE_DIRECTORY ${prefix}/elsewhere)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --config "${CONFIG}"
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
foreach(f ${BINDIR}/emberhunt ${ASSETDIR}/scenes/tables.json ${ASSETDIR}/ui/theme.json)
  if(NOT EXISTS ${prefix}/${f})
    file(REMOVE_RECURSE ${prefix})
    message(FATAL_ERROR "the install lacks ${f}:\n${out}")
  endif()
endforeach()

# Run from a folder that is neither the source tree nor the prefix's bin folder.
execute_process(COMMAND ${prefix}/${BINDIR}/emberhunt --headless --frames 60 --verbose --data-dir ${prefix}/data
                WORKING_DIRECTORY ${prefix}/elsewhere
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(REMOVE_RECURSE ${prefix})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed copy exited with ${rc}:\n${out}\n${err}")
endif()
if(NOT out MATCHES "emberhunt: assets in ${prefix}/${ASSETDIR}\n")
  message(FATAL_ERROR "the installed copy did not use its installed assets:\n${out}")
endif()
if(NOT out MATCHES "emberhunt: frames=60 scene=")
  message(FATAL_ERROR "the installed copy did not run its 60 frames:\n${out}")
endif()
message(STATUS "the installed copy ran 60 frames on ${ASSETDIR}")
