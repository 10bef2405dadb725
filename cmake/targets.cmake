# One folder is one target, made of all the sources in and below it.

set(LUMQUIST_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/Lumquist)

# Everything that ships: the five programs and the files beside them.
add_custom_target(program_folder ALL)

function(lumquist_add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)

    # Under Ninja, moc is run again only for the files that it saw last time, so it would miss a new header.
    if(NOT "${sources}" STREQUAL "${${target}_KNOWN_SOURCES}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
    endif()
endfunction()

# lumquist_library(NAME DEPENDENCY...)
function(lumquist_library name)
    add_library(${name} STATIC)
    lumquist_add_folder_sources(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# lumquist_program(NAME DEPENDENCY...): this folder's main.cpp, built into the program folder.
function(lumquist_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LUMQUIST_PROGRAM_FOLDER})
    add_dependencies(program_folder ${name})
endfunction()

# For targets full of windows, which would each parse the same Qt headers again.
function(lumquist_precompile_widgets target)
    target_precompile_headers(${target} PRIVATE
        <QAction> <QApplication> <QDialog> <QDir> <QLabel> <QMenu> <QMouseEvent> <QPainter> <QTimer> <QWidget>)
endfunction()
