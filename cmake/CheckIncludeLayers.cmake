# Fails when a library's source includes a header of a layer above it.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckIncludeLayers.cmake
# The layers, lowest first: engine, core, net, data, ui, app; above app three families that may
# use everything up to app but not each other: lobby (rewards, then social), slot (framework, then
# the titles) and bingo (net, base, host, common, then each title's math, server, model, client).
# A title never includes another title. Tests, benchmarks and fuzz targets are programs, not part
# of a library, and may join layers as they need.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<checkout>")
endif()

# Sets <out_rank>, <out_family> and <out_title> for a path below the checkout ("bingo/host/X.h");
# rank 0 for a path outside the project's libraries.
function(layer_of path out_rank out_family out_title)
  set(rank 0)
  set(family "")
  set(title "")
  set(base_layers engine core net data ui app)
  string(REGEX MATCH "^[^/]+" top "${path}")
  list(FIND base_layers "${top}" index)
  if(index GREATER_EQUAL 0)
    math(EXPR rank "${index} + 1")
  elseif(path MATCHES "^lobby/rewards/")
    set(rank 7)
    set(family lobby)
  elseif(path MATCHES "^lobby/social/")
    set(rank 8)
    set(family lobby)
  elseif(path MATCHES "^slot/framework/")
    set(rank 7)
    set(family slot)
  elseif(path MATCHES "^slot/games/([^/]+)/")
    set(rank 8)
    set(family slot)
    set(title "${CMAKE_MATCH_1}")
  elseif(path MATCHES "^bingo/(net|base|host|common)/")
    set(bingo_layers net base host common)
    list(FIND bingo_layers "${CMAKE_MATCH_1}" index)
    math(EXPR rank "${index} + 7")
    set(family bingo)
  elseif(path MATCHES "^bingo/([^/]+)/(math|server|model|client)/")
    set(title "${CMAKE_MATCH_1}")
    set(title_layers math server model client)
    list(FIND title_layers "${CMAKE_MATCH_2}" index)
    math(EXPR rank "${index} + 11")
    set(family bingo)
  elseif(top MATCHES "^(tools|lobby|slot|bingo)$")
    # A folder of the project that is no library below the programs, or a layer not listed here.
    set(rank 100)
    set(family "${path}")
  endif()
  set(${out_rank} ${rank} PARENT_SCOPE)
  set(${out_family} "${family}" PARENT_SCOPE)
  set(${out_title} "${title}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp" "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.cpp"
     "${SOURCE_DIR}/net/*.h" "${SOURCE_DIR}/net/*.cpp" "${SOURCE_DIR}/data/*.h" "${SOURCE_DIR}/data/*.cpp"
     "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.cpp"
     "${SOURCE_DIR}/lobby/*.h" "${SOURCE_DIR}/lobby/*.cpp" "${SOURCE_DIR}/slot/*.h" "${SOURCE_DIR}/slot/*.cpp"
     "${SOURCE_DIR}/bingo/*.h" "${SOURCE_DIR}/bingo/*.cpp")
list(FILTER sources EXCLUDE REGEX "/(tests|bench|fuzz)/")

set(violations 0)
foreach(source ${sources})
  layer_of("${source}" from_rank from_family from_title)
  if(from_rank EQUAL 0 OR from_rank EQUAL 100)
    message(SEND_ERROR "${source}: a source in no known layer; list its folder in cmake/CheckIncludeLayers.cmake")
    math(EXPR violations "${violations} + 1")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    layer_of("${header}" to_rank to_family to_title)
    if(to_rank EQUAL 0)
      continue()  # a library's own header path, not one of ours
    endif()
    set(allowed TRUE)
    if(to_rank GREATER from_rank)
      set(allowed FALSE)
    elseif(NOT to_family STREQUAL "" AND NOT to_family STREQUAL from_family)
      set(allowed FALSE)
    elseif(NOT to_title STREQUAL "" AND NOT to_title STREQUAL from_title)
      set(allowed FALSE)
    endif()
    if(NOT allowed)
      message(SEND_ERROR "${source} includes \"${header}\", a layer above it or beside it")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) against the layer order in ${count} sources")
endif()
message(STATUS "${count} sources include only their own layer and those below it")
