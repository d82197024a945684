# SPDX-License-Identifier: MIT
# Man pages and the changelog are installed compressed, with no name or time stamp in the gzip
# header, as Debian wants them.
function(lumo_install_compressed source name destination)
    set(compressed "${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz")
    add_custom_command(OUTPUT "${compressed}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/compressed"
        COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh "${source}" "${compressed}"
        DEPENDS "${source}" VERBATIM)
    add_custom_target("compressed-${name}" ALL DEPENDS "${compressed}")
    install(FILES "${compressed}" DESTINATION "${destination}")
endfunction()

# A man page "name.N" into section N of the manual.
function(lumo_install_man_page source section)
    get_filename_component(name "${source}" NAME)
    lumo_install_compressed("${source}" "${name}" "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()
