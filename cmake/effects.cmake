# Helpers that keep each effect's build file to a few lines.
#
# corvane_effect_dsp(NAME SOURCES...): the effect's platform-free part, its per-frame processing
# and its factory presets (data), built in both configurations as the static library NAME_dsp.
# corvane_plugin(NAME [OUTPUT_NAME DLLNAME] SOURCES...): the effect's plug-in DLL (Windows
# configuration only), with the framework, the platform library and the shared export list
# linked in. The DLL is NAME.dll unless OUTPUT_NAME gives the plug-in's own spelling (Pan.dll
# from the folder pan). The plug-in folder's help source, NAME.help, is compiled into the help
# file its "file:" line names, beside the DLL.

set_property(GLOBAL PROPERTY CORVANE_PLUGINS "")
set_property(GLOBAL PROPERTY CORVANE_EFFECT_DSP_LIBS "")

function(corvane_effect_dsp name)
    add_library(${name}_dsp STATIC ${ARGN})
    target_include_directories(${name}_dsp PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_dsp PUBLIC corvane_dsp)
    set_property(GLOBAL APPEND PROPERTY CORVANE_EFFECT_DSP_LIBS ${name}_dsp)
endfunction()

function(corvane_plugin name)
    if(NOT WIN32)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 plugin "" "OUTPUT_NAME" "")
    if(NOT plugin_OUTPUT_NAME)
        set(plugin_OUTPUT_NAME ${name})
    endif()
    set(sources ${plugin_UNPARSED_ARGUMENTS})
    add_library(${name} SHARED ${sources} ${PROJECT_SOURCE_DIR}/framework/plugin.def)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${plugin_OUTPUT_NAME}
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${name}_dsp corvane_framework corvane_page)
    # The resource script embeds the page bitmaps drawn at build time.
    get_property(page_bitmaps GLOBAL PROPERTY CORVANE_PAGE_BITMAPS)
    foreach(source ${sources})
        if(source MATCHES "\\.rc$")
            set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${page_bitmaps}")
        endif()
    endforeach()
    corvane_help_file(${name})
    set_property(GLOBAL APPEND PROPERTY CORVANE_PLUGINS ${name})
endfunction()

function(corvane_help_file name)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${name}.help)
    if(NOT EXISTS ${source})
        return()
    endif()
    file(STRINGS ${source} file_line REGEX "^file:" LIMIT_COUNT 1)
    string(REGEX REPLACE "^file:[ \t]*" "" help_name "${file_line}")
    if(help_name STREQUAL "")
        message(FATAL_ERROR "${source} names no help file (a 'file:' line)")
    endif()
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(compiler ${PROJECT_SOURCE_DIR}/tools/help_compiler/help_compiler.py)
    set(output ${PROJECT_BINARY_DIR}/plugins/${help_name})
    add_custom_command(OUTPUT ${output}
        COMMAND Python3::Interpreter ${compiler} ${source} ${output}
        DEPENDS ${source} ${compiler}
        COMMENT "Compiling the help file ${help_name}")
    add_custom_target(${name}_help DEPENDS ${output})
    add_dependencies(${name} ${name}_help)
endfunction()
