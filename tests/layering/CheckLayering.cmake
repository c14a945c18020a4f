# Checks the includes of src/ against the layering; ctest runs it, and so can anyone:
#   cmake -DSOURCE_DIR=<repo> -DWIDGETS_INCLUDE_DIR=<qt6>/QtWidgets -P CheckLayering.cmake
#
# 1. An include in src/<layer>/ points into that layer or one below it:
#    app → declarations → buildingsheets → valuesheets → refdata → core → platform.
#    Includes are written from src/; only a file's own header may be named bare.
# 2. Files that compute, read or write (everything under records/ and store/, and files named
#    *Calc, *Rules, *Lines, *Print) include no widget header: neither Qt's nor one of ours
#    that reaches one.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}/src")
    message(FATAL_ERROR "SOURCE_DIR must name the source tree")
endif()
if(NOT WIDGETS_INCLUDE_DIR OR NOT EXISTS "${WIDGETS_INCLUDE_DIR}/QWidget")
    message(FATAL_ERROR "WIDGETS_INCLUDE_DIR must name Qt's QtWidgets include folder")
endif()
set(src "${SOURCE_DIR}/src")

# Top to bottom: a layer may include its own index and any higher index.
set(layers app declarations buildingsheets valuesheets refdata core platform)
# The print dialogs are widgets that live outside QtWidgets.
set(print_widgets QAbstractPrintDialog QPageSetupDialog QPrintDialog QPrintPreviewDialog
                  QPrintPreviewWidget)

file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*.h" "${src}/*.cpp")
list(SORT files)

# A variable name for any path.
function(key_of path out)
    string(MAKE_C_IDENTIFIER "${path}" k)
    set(${out} "${k}" PARENT_SCOPE)
endfunction()

function(is_qt_widget_header name out)
    set(result FALSE)
    if(name MATCHES "^(QtWidgets|QtPrintSupport/(.*Dialog|QPrintPreviewWidget))(/|$)")
        set(result TRUE)
    elseif(name MATCHES "^Q[A-Za-z0-9]+$")
        list(FIND print_widgets "${name}" i)
        if(NOT i EQUAL -1 OR EXISTS "${WIDGETS_INCLUDE_DIR}/${name}")
            set(result TRUE)
        endif()
    elseif(name MATCHES "^q[a-z0-9_]+\\.h$" AND EXISTS "${WIDGETS_INCLUDE_DIR}/${name}")
        set(result TRUE)
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

function(is_computing path out)
    set(result FALSE)
    if(path MATCHES "(^|/)(records|store)/" OR path MATCHES "(Calc|Rules|Lines|Print)\\.(h|cpp)$")
        set(result TRUE)
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

set(problems "")
set(window_headers "") # our files that reach a Qt widget header

# Read every file's includes once; check the layering on the way.
foreach(f IN LISTS files)
    key_of("${f}" k)
    set(ours_${k} "")
    set(qt_widgets_${k} "")
    string(REGEX MATCH "^[^/]+" layer "${f}")
    list(FIND layers "${layer}" own_index)
    get_filename_component(own_header "${f}" NAME_WE)
    set(own_header "${own_header}.h")

    file(STRINGS "${src}/${f}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            continue()
        endif()
        set(bracket "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        string(REGEX MATCH "^[^/]+" first "${name}")
        list(FIND layers "${first}" target_index)

        if(bracket STREQUAL "<" AND target_index EQUAL -1)
            is_qt_widget_header("${name}" widget)
            if(widget)
                list(APPEND qt_widgets_${k} "<${name}>")
            endif()
            continue()
        endif()
        if(own_index EQUAL -1)
            continue() # a file at the top of src/ belongs to no layer
        endif()

        if(NOT name MATCHES "/")
            if(name STREQUAL own_header AND f MATCHES "\\.cpp$")
                get_filename_component(dir "${f}" DIRECTORY)
                list(APPEND ours_${k} "${dir}/${name}")
            else()
                list(APPEND problems "${f}: \"${name}\" is named bare (write it from src/)")
            endif()
        elseif(target_index EQUAL -1)
            list(APPEND problems "${f}: \"${name}\" is not in a layer of src/")
        elseif(target_index LESS own_index)
            list(APPEND problems "${f}: \"${name}\" reaches up from ${layer} into ${first}")
        else()
            list(APPEND ours_${k} "${name}")
        endif()
    endforeach()

    if(qt_widgets_${k})
        list(GET qt_widgets_${k} 0 via_${k})
        list(APPEND window_headers "${f}")
    endif()
endforeach()

# Our files that reach a widget header through ours, until nothing more is found.
set(changed TRUE)
while(changed)
    set(changed FALSE)
    foreach(f IN LISTS files)
        list(FIND window_headers "${f}" found)
        if(NOT found EQUAL -1)
            continue()
        endif()
        key_of("${f}" k)
        foreach(inc IN LISTS ours_${k})
            list(FIND window_headers "${inc}" found)
            if(NOT found EQUAL -1)
                key_of("${inc}" ik)
                set(via_${k} "\"${inc}\" → ${via_${ik}}")
                list(APPEND window_headers "${f}")
                set(changed TRUE)
                break()
            endif()
        endforeach()
    endforeach()
endwhile()

foreach(f IN LISTS files)
    is_computing("${f}" computing)
    if(NOT computing)
        continue()
    endif()
    key_of("${f}" k)
    foreach(w IN LISTS qt_widgets_${k})
        list(APPEND problems "${f}: computes, yet includes the widget header ${w}")
    endforeach()
    foreach(inc IN LISTS ours_${k})
        is_computing("${inc}" inc_computing)
        list(FIND window_headers "${inc}" found)
        if(NOT inc_computing AND NOT found EQUAL -1) # a computing header is reported itself
            key_of("${inc}" ik)
            list(APPEND problems
                 "${f}: computes, yet includes \"${inc}\", which reaches widgets (${via_${ik}})")
        endif()
    endforeach()
endforeach()

list(LENGTH files count)
if(problems)
    list(LENGTH problems n)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "${n} include(s) break the layering:\n  ${text}")
endif()
message(STATUS "Layering holds for ${count} files of src/")
