# Run at install time (the package's too): fills the manual page's folders in for the prefix of
# this install, compresses it without a time stamp and installs it. The install step sets
# QUINTABBLE_MAN_PAGE (the page as configured, less ".in"), QUINTABBLE_GZIP, QUINTABBLE_PROGRAM_DIR,
# QUINTABBLE_SOUNDS_INSTALL_DIR and QUINTABBLE_MAN_DIR first.
function(quintabble_installed_folder path out)
    if(NOT IS_ABSOLUTE "${path}")
        set(path "${CMAKE_INSTALL_PREFIX}/${path}")
    endif()
    set(${out} "${path}/" PARENT_SCOPE)
endfunction()
quintabble_installed_folder("${QUINTABBLE_PROGRAM_DIR}" QUINTABBLE_MAN_PROGRAM_DIR)
quintabble_installed_folder("${QUINTABBLE_SOUNDS_INSTALL_DIR}" QUINTABBLE_MAN_SOUNDS_DIR)
configure_file("${QUINTABBLE_MAN_PAGE}.in" "${QUINTABBLE_MAN_PAGE}" @ONLY)
execute_process(COMMAND "${QUINTABBLE_GZIP}" -9nc "${QUINTABBLE_MAN_PAGE}" OUTPUT_FILE "${QUINTABBLE_MAN_PAGE}.gz"
                COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL "${QUINTABBLE_MAN_PAGE}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUINTABBLE_MAN_DIR}")
