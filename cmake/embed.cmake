# korvana_embed(TARGET FILE VARIABLE) builds a file into a target as `const std::string_view VARIABLE`. The variable is
# named with its namespace, and whoever reads it declares it `extern`. The source is made by running this same file as
# a script.

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ ${input} bytes HEX)
    string(LENGTH "${bytes}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(REGEX MATCH "^(.+)::([^:]+)$" variable ${variable})
    file(WRITE ${output} "#include <string_view>\nnamespace ${CMAKE_MATCH_1} {\n"
                         "extern constexpr std::string_view ${CMAKE_MATCH_2}{\"${bytes}\", ${size}};\n}\n")
    return()
endif()

function(korvana_embed target file variable)
    string(MAKE_C_IDENTIFIER ${variable} id)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${id}.cpp)
    add_custom_command(OUTPUT ${source} DEPENDS ${file} ${CMAKE_CURRENT_FUNCTION_LIST_FILE} VERBATIM
                       COMMAND ${CMAKE_COMMAND} -Dinput=${file} -Doutput=${source} -Dvariable=${variable}
                               -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    target_sources(${target} PRIVATE ${source})
endfunction()
