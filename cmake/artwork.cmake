# The way from the SVG sources in art/ to the pictures that the programs show.

set(LUMQUIST_ART ${PROJECT_SOURCE_DIR}/art)

function(lumquist_render source output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND render_art ${ARGN} ${LUMQUIST_ART}/${source} ${output}
        DEPENDS render_art ${LUMQUIST_ART}/${source}
        COMMENT "Drawing ${source}"
        VERBATIM)
endfunction()

# lumquist_embed_art(TARGET FOLDER): builds each art/FOLDER/NAME.svg into the target, at single and double
# size, where platform::artwork("FOLDER/NAME") finds it. Sub-folders are left for lumquist_ship_art.
function(lumquist_embed_art target folder)
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${LUMQUIST_ART} ${LUMQUIST_ART}/${folder}/*.svg)
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "\\.svg$" "" stem ${CMAKE_CURRENT_BINARY_DIR}/art/${source})
        lumquist_render(${source} ${stem}.png)
        lumquist_render(${source} ${stem}@2x.png --scale 2)
        list(APPEND pictures ${stem}.png ${stem}@2x.png)
    endforeach()
    string(MAKE_C_IDENTIFIER "${target}_art_${folder}" resource)
    qt_add_resources(${target} ${resource} PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${pictures})
endfunction()

function(lumquist_ship file)
    string(MAKE_C_IDENTIFIER "ship_${file}" target)
    add_custom_target(${target} DEPENDS ${LUMQUIST_PROGRAM_FOLDER}/${file})
    add_dependencies(program_folder ${target})
endfunction()

# lumquist_ship_art(SOURCE FILE [--gold] [--scale N] [--format bmp|jpg]): draws art/SOURCE as FILE of the
# program folder.
function(lumquist_ship_art source file)
    lumquist_render(${source} ${LUMQUIST_PROGRAM_FOLDER}/${file} ${ARGN})
    lumquist_ship(${file})
endfunction()

# lumquist_ship_file(SOURCE FILE): copies a file of the repository as FILE of the program folder.
function(lumquist_ship_file source file)
    add_custom_command(
        OUTPUT ${LUMQUIST_PROGRAM_FOLDER}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${LUMQUIST_PROGRAM_FOLDER}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source}
        COMMENT "Copying ${file}"
        VERBATIM)
    lumquist_ship(${file})
endfunction()
