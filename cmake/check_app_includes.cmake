# Fails when a file of a layer below app/ includes an app/ header.
# cmake -DROOT=<source folder> -DLIST=<file holding the files to check> -P check_app_includes.cmake
cmake_minimum_required(VERSION 3.25)
# Files that still reach into the windows directly, until their views take over.
set(pending skin/skin_startup.cpp prefs/language.cpp)
file(READ ${LIST} files)
set(found)
foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${ROOT} ${file})
    file(STRINGS ${file} includes REGEX "^#include \"app/")
    if(includes AND NOT name IN_LIST pending)
        list(APPEND found "${name}: ${includes}")
    endif()
endforeach()
if(found)
    list(JOIN found "\n  " lines)
    message(FATAL_ERROR "Files below app/ include app/ headers:\n  ${lines}")
endif()
