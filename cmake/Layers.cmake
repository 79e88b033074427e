# The game's layers, each a library built from its folder under src/.
#
# A layer sees its own headers and those of the layers it uses, and nothing else: its include
# root is a folder of the build tree that holds one link, named as the layer, to its source
# folder (build/layers/data/data -> src/data). A layer's library carries that root to whoever
# links it, so `#include "data/..."` works in every layer above the data layer, while an
# include that runs up a layer (`#include "character/..."` in src/data) finds no such file and
# the build stops. A layer links only the layers it uses, so a call that runs up a layer
# cannot link either (the layer link checks below prove it for every object).
#
# eh_layer(NAME [USES LOWER...] [LIBS OUTSIDE...])
#   The target is eh_NAME: a static library of every .cpp under src/NAME (globbed, so new
#   files need no edit here), or, while the folder holds no source yet, an interface target
#   that only passes on its include root and the layers it uses. A layer that does not exist
#   yet appears by itself once its folder has sources.

set(EH_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set_property(GLOBAL PROPERTY EH_LAYERS "")

function(eh_layer name)
  cmake_parse_arguments(L "" "" "USES;LIBS;EXCLUDE" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/src/${name})
  set(root ${EH_LAYER_ROOTS}/${name})
  file(MAKE_DIRECTORY ${root})
  if(NOT IS_SYMLINK ${root}/${name})
    file(CREATE_LINK ${dir} ${root}/${name} SYMBOLIC)
  endif()

  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(pattern ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${pattern}")
  endforeach()

  set(deps)
  foreach(lower ${L_USES})
    list(APPEND deps eh_${lower})
  endforeach()
  if(srcs)
    add_library(eh_${name} STATIC ${srcs})
    target_include_directories(eh_${name} PUBLIC ${root})
    target_link_libraries(eh_${name} PUBLIC ${deps} ${L_LIBS})
  else()
    add_library(eh_${name} INTERFACE)
    target_include_directories(eh_${name} INTERFACE ${root})
    target_link_libraries(eh_${name} INTERFACE ${deps} ${L_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY EH_LAYERS ${name})
endfunction()

# Every layer library with sources is linked whole into a small executable of its own, beside
# only the layers it uses: an object that calls up a layer (a member of a lower layer's class
# defined in a higher one, say) leaves an undefined symbol and the link fails.
function(eh_layer_link_checks)
  get_property(layers GLOBAL PROPERTY EH_LAYERS)
  foreach(name ${layers})
    get_target_property(type eh_${name} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      add_executable(eh_link_check_${name} ${CMAKE_SOURCE_DIR}/cmake/link_check_main.cpp)
      target_link_libraries(eh_link_check_${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,eh_${name}>")
    endif()
  endforeach()
endfunction()

# Probes for the layering test (never part of the normal build): for every pair of layers, a
# one-line source in the lower layer that includes a header of the higher one, and one in the
# higher layer that includes a header of the lower one. The first kind must fail to compile,
# the second must compile. The probes of a layer are compiled with exactly its usage
# requirements. Writes the probe list, one "layer;source;header;verdict" line each, to
# ${EH_LAYER_ROOTS}/probes.txt for the test to read.
function(eh_layer_probes)
  get_property(layers GLOBAL PROPERTY EH_LAYERS)
  set(probe_dir ${CMAKE_BINARY_DIR}/layer_probes)
  file(MAKE_DIRECTORY ${probe_dir})
  # One small header of each layer that has any (the smallest, so the probes compile fast).
  foreach(name ${layers})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
    set(best "")
    set(best_size 0)
    foreach(h ${headers})
      file(SIZE ${h} size)
      if(best STREQUAL "" OR size LESS best_size)
        set(best ${h})
        set(best_size ${size})
      endif()
    endforeach()
    if(best)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${best})
      set(header_${name} ${rel})
    endif()
  endforeach()

  set(lines "")
  set(targets "")
  set(below "")
  foreach(name ${layers})
    set(sources "")
    foreach(other ${layers})
      if(NOT DEFINED header_${other})
        continue()
      endif()
      if(other STREQUAL name)
        set(verdict allowed)
      elseif(other IN_LIST below)
        set(verdict allowed)
      else()
        set(verdict refused)
      endif()
      set(src ${probe_dir}/${name}_includes_${other}.cpp)
      file(CONFIGURE OUTPUT ${src} CONTENT "#include \"${header_${other}}\"\n")
      list(APPEND sources ${src})
      string(APPEND lines "${name}|${name}_includes_${other}.cpp|${header_${other}}|${verdict}\n")
    endforeach()
    if(sources)
      add_library(eh_probe_${name} OBJECT EXCLUDE_FROM_ALL ${sources})
      # The usage requirements only: the probes need no library built first.
      target_include_directories(eh_probe_${name} PRIVATE $<TARGET_PROPERTY:eh_${name},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(eh_probe_${name} PRIVATE $<TARGET_PROPERTY:eh_${name},INTERFACE_COMPILE_DEFINITIONS>)
      list(APPEND targets eh_probe_${name})
    endif()
    list(APPEND below ${name})
  endforeach()
  file(WRITE ${EH_LAYER_ROOTS}/probes.txt "${lines}")
  set(EH_LAYER_PROBE_TARGETS ${targets} PARENT_SCOPE)
endfunction()
