# zarimek_add_resources(<target> <script.rc> [DEPENDS files...])
#
# Compiles a resource script with zrc at build time and adds the generated
# source, which defines `zarimek_resources` (platform/resource.h), to
# <target>.  List under DEPENDS the ICON and BITMAP files the script names and
# the headers it includes, so that a change to one recompiles it.  Relative
# paths are taken from the calling CMakeLists.txt's folder.  A fault in the
# script fails the build with `file:line:column: error: message`.
function(zarimek_add_resources target script)
    cmake_parse_arguments(PARSE_ARGV 2 ZRC "" "" "DEPENDS")
    if(ZRC_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "zarimek_add_resources: unexpected arguments ${ZRC_UNPARSED_ARGUMENTS}")
    endif()
    get_filename_component(script_path ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(stem ${script} NAME_WE)
    set(depends)
    foreach(file IN LISTS ZRC_DEPENDS)
        get_filename_component(path ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND depends ${path})
    endforeach()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}_rc.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND zrc ${script_path} -o ${output}
        DEPENDS ${script_path} ${depends} zrc
        COMMENT "Compiling resources ${script}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    # Where the compiled templates are, for tests that read them
    # ($<TARGET_PROPERTY:target,ZARIMEK_RESOURCE_SOURCE>).
    set_property(TARGET ${target} PROPERTY ZARIMEK_RESOURCE_SOURCE ${output})
    # The generated source includes platform/resource.h.
    target_link_libraries(${target} PRIVATE platform)
endfunction()
