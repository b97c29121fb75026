# The layers, held by the include paths.
#
#   civil <- calendar <- current <- month <- app;   civil <- platform/, which
#   is apart from the other four;   civil <- print/, apart from all the
#   others;  civil <- sky/ (the sky over a place), apart from the others
#   too;  cal/, tools/ on the public headers only;  tests on the
#   internals they test.  civil/ (the days of the Gregorian calendar) sees
#   nothing of the tree; every layer may link it.
#
# Every source keeps the `#include "calendar/calendar.h"` spelling, but no
# target has the source root on its include path.  For each library the build
# tree holds, under layers/<target>/:
#   public/<path>   a link to each of its public headers (PUBLIC include path)
#   own/<folder>    a link to its whole source folder  (PRIVATE include path)
# so a target sees its own folder and the public headers of the libraries it
# links, nothing else.  An include that runs back up a layer, or into another
# library's internal header, names no file there and fails to compile.
# scripts/check-layers.sh checks the same rule over the sources themselves.

# The source root is the folder above this file's, so that a tool built on
# its own (tools/mkart) holds the same layers.
get_filename_component(ZARIMEK_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(ZARIMEK_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)

# zarimek_layer(<target> [FOLDER <folder>] [PUBLIC_HEADERS <path>...])
#   FOLDER          the library's source folder, from the source root
#                   (calendar, text, ...)
#   PUBLIC_HEADERS  the headers its users may include, from the source root
#                   (a library may publish a header beside its folder, as
#                   core publishes platform/backend.h)
# An INTERFACE library gets the public headers only.
function(zarimek_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 L "" "FOLDER" "PUBLIC_HEADERS")
    if(L_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "zarimek_layer: unexpected arguments ${L_UNPARSED_ARGUMENTS}")
    endif()
    set(root ${ZARIMEK_LAYERS_DIR}/${target})
    # Start afresh, so that a header no longer public is no longer found.
    # (REMOVE_RECURSE removes the links, never what they point to.)
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/public)
    foreach(header IN LISTS L_PUBLIC_HEADERS)
        if(NOT EXISTS ${ZARIMEK_SOURCE_DIR}/${header})
            message(FATAL_ERROR "zarimek_layer(${target}): no header ${header}")
        endif()
        zarimek_layer_link(${ZARIMEK_SOURCE_DIR}/${header} ${root}/public/${header})
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root}/public)
        return()
    endif()
    target_include_directories(${target} PUBLIC ${root}/public)
    if(L_FOLDER)
        if(NOT IS_DIRECTORY ${ZARIMEK_SOURCE_DIR}/${L_FOLDER})
            message(FATAL_ERROR "zarimek_layer(${target}): no folder ${L_FOLDER}")
        endif()
        zarimek_layer_link(${ZARIMEK_SOURCE_DIR}/${L_FOLDER} ${root}/own/${L_FOLDER})
        target_include_directories(${target} PRIVATE ${root}/own)
        set_property(TARGET ${target} PROPERTY ZARIMEK_LAYER_OWN ${root}/own)
    endif()
endfunction()

# zarimek_internals(<target> <library>...)
#   lets <target> include every header of each <library>'s folder: for the
#   tests of a library, and for a program that belongs to the library's own
#   folder (core_main, the main() of platform/core).
function(zarimek_internals target)
    foreach(library IN LISTS ARGN)
        get_target_property(own ${library} ZARIMEK_LAYER_OWN)
        if(NOT own)
            message(FATAL_ERROR "zarimek_internals(${target}): ${library} is not a zarimek_layer library with a folder")
        endif()
        target_include_directories(${target} PRIVATE ${own})
    endforeach()
endfunction()

function(zarimek_layer_link source link)
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
endfunction()
