# What `cmake --install` places, and the Debian package made from it by `cpack -G DEB`.
#
#   <prefix>/lib/brisk-player/    the programs, the guide module and the run-time folder bin/
#   <prefix>/bin/brisk-player     a relative link to the launcher above
#   <prefix>/share/applications/brisk-player.desktop
#   <prefix>/share/icons/hicolor/<N>x<N>/apps/brisk-player.png
#
# bin/save/ gets the shipped files from data/save/, never the build tree's, which hold whatever
# the developer's runs saved. bin/res/system-wide marks the copy as shared: the player keeps its
# writable files under the user's data folder.
set(BRISK_INSTALL_LIBDIR "lib/brisk-player" CACHE STRING
    "Folder of the programs and their bin/, relative to the prefix or absolute (/opt/brisk-player)")
set(BRISK_ICON_SIZES 16 22 24 32 48 64 128 256)

# The desktop entry and the theme's icons, drawn by our own tools.
brisk_executable(brisk-make-desktop-entry tools/make_desktop_entry.cpp)
target_link_libraries(brisk-make-desktop-entry PRIVATE brisk_core)

set(desktop_dir ${CMAKE_BINARY_DIR}/desktop-files)
set(desktop_outputs ${desktop_dir}/brisk-player.desktop)
add_custom_command(OUTPUT ${desktop_dir}/brisk-player.desktop
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_dir}
    COMMAND brisk-make-desktop-entry ${desktop_dir}/brisk-player.desktop
    DEPENDS brisk-make-desktop-entry
    COMMENT "Writing the desktop entry")
foreach(size IN LISTS BRISK_ICON_SIZES)
    set(icon ${desktop_dir}/icons/${size}x${size}/apps/brisk-player.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_dir}/icons/${size}x${size}/apps
        COMMAND brisk-make-icon ${icon} ${size}
        DEPENDS brisk-make-icon
        COMMENT "Drawing the ${size} px icon")
    list(APPEND desktop_outputs ${icon})
endforeach()
file(WRITE ${desktop_dir}/system-wide "")
add_custom_target(desktop-files ALL DEPENDS ${desktop_outputs})

set(libdir ${BRISK_INSTALL_LIBDIR})
install(TARGETS brisk-player brisk-player-window RUNTIME DESTINATION ${libdir})
install(TARGETS brisk-guide-browser LIBRARY DESTINATION ${libdir})

set(data ${CMAKE_SOURCE_DIR}/data)
set(runtime ${libdir}/bin)
install(FILES ${CMAKE_BINARY_DIR}/bin/res/icon_48x48.png ${desktop_dir}/system-wide
        DESTINATION ${runtime}/res)
install(FILES ${data}/mpl/config DESTINATION ${runtime}/res/mpl)
install(FILES ${data}/lang/english.txt DESTINATION ${runtime}/lang)
install(DIRECTORY ${data}/guide/ DESTINATION ${runtime}/guide)
install(FILES ${data}/save/pref.INI ${data}/save/sk.txt ${data}/save/pl.txt
        DESTINATION ${runtime}/save)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/skin/default DESTINATION ${runtime}/skin
        PATTERN .drawn EXCLUDE)
install(DIRECTORY DESTINATION ${runtime}/library)

install(FILES ${desktop_dir}/brisk-player.desktop DESTINATION share/applications)
install(DIRECTORY ${desktop_dir}/icons/ DESTINATION share/icons/hicolor)

# The links are made at install time: the engine's is absolute, to the system's player; the
# launcher's on the PATH is relative, so the tree can move as a whole.
install(CODE "
    set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(libdir [[${libdir}]])
    if(IS_ABSOLUTE \"\${libdir}\")
        set(folder \"\$ENV{DESTDIR}\${libdir}\")
    else()
        set(folder \"\${root}/\${libdir}\")
    endif()
    file(CREATE_LINK [[${MPLAYER_PROGRAM}]] \"\${folder}/bin/res/mpl/zozedezuzev\" SYMBOLIC)
    file(MAKE_DIRECTORY \"\${root}/bin\")
    file(RELATIVE_PATH target \"\${root}/bin\" \"\${folder}/brisk-player\")
    file(CREATE_LINK \"\${target}\" \"\${root}/bin/brisk-player\" SYMBOLIC)
    message(STATUS \"Linking: \${root}/bin/brisk-player -> \${target}\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisk-player)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brisk Player developers")
set(CPACK_PACKAGE_CONTACT "Brisk Player developers <brisk-player@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skinned media player over MPlayer")
set(CPACK_PACKAGE_DESCRIPTION
    "A skinned desktop media player for music and videos. It decodes nothing itself: it runs \
MPlayer in slave mode and shows its video in its own window, with a playlist, a media library, \
an equalizer, skins and the desktop's media controls.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by the libraries' scan: the engine runs as a child, and Qt loads the X platform
# plugin at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "mplayer, qt6-qpa-plugins")
include(CPack)
