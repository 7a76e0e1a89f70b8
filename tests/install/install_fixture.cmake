# Installs the build tree into PREFIX and packs it into PACKAGES, afresh: the install suite's
# cases look at what this leaves.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPACKAGES=... -DCPACK=... -P install_fixture.cmake
foreach(folder IN ITEMS "${PREFIX}" "${PACKAGES}")
    if(EXISTS "${folder}")
        # A run that stopped half way leaves the tree read-only; chmod never follows its links.
        execute_process(COMMAND chmod -R u+w "${folder}")
        file(REMOVE_RECURSE "${folder}")
    endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake"
                        -B "${PACKAGES}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed: ${rc}")
endif()
