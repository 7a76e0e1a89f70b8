# Lays out bin/ beside the executable. Files the user may have changed under bin/save/ are
# only created when missing.
file(MAKE_DIRECTORY ${BIN_DIR}/res/mpl ${BIN_DIR}/save ${BIN_DIR}/lang ${BIN_DIR}/library
     ${BIN_DIR}/skin ${BIN_DIR}/guide)

file(CREATE_LINK ${MPLAYER} ${BIN_DIR}/res/mpl/zozedezuzev SYMBOLIC)
file(COPY_FILE ${DATA_DIR}/mpl/config ${BIN_DIR}/res/mpl/config ONLY_IF_DIFFERENT)
file(COPY_FILE ${DATA_DIR}/lang/english.txt ${BIN_DIR}/lang/english.txt ONLY_IF_DIFFERENT)
foreach(name index.html keys.html style.css)
    file(COPY_FILE ${DATA_DIR}/guide/${name} ${BIN_DIR}/guide/${name} ONLY_IF_DIFFERENT)
endforeach()

foreach(name pref.INI sk.txt pl.txt)
    if(NOT EXISTS ${BIN_DIR}/save/${name})
        file(COPY_FILE ${DATA_DIR}/save/${name} ${BIN_DIR}/save/${name})
    endif()
endforeach()

if(NOT EXISTS ${BIN_DIR}/res/icon_48x48.png)
    execute_process(COMMAND ${ICON_TOOL} ${BIN_DIR}/res/icon_48x48.png RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "icon generation failed")
    endif()
endif()

# The default skin is program data; the light variant ships as an example beside bin/. Both are
# drawn again whenever the tool is newer than the stamp left by the last drawing.
function(draw_skin variant folder)
    set(stamp ${folder}/.drawn)
    if(${SKIN_TOOL} IS_NEWER_THAN ${stamp})
        execute_process(COMMAND ${SKIN_TOOL} ${folder} ${variant} RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "drawing the ${variant} skin into ${folder} failed")
        endif()
        file(TOUCH ${stamp})
    endif()
endfunction()

get_filename_component(examples ${BIN_DIR}/../examples/skins ABSOLUTE)
draw_skin(default ${BIN_DIR}/skin/default)
draw_skin(light ${examples}/light)
