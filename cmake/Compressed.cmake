# SPDX-License-Identifier: MIT
# Man pages and the changelog are installed compressed, with no name or time stamp in the gzip
# header, as Debian wants them.
function(lumo_install_compressed source name destination)
    set(compressed "${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz")
    get_filename_component(folder "${compressed}" DIRECTORY)
    add_custom_command(OUTPUT "${compressed}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh "${source}" "${compressed}"
        DEPENDS "${source}" VERBATIM)
    string(MAKE_C_IDENTIFIER "${name}" target)
    add_custom_target("compressed-${target}" ALL DEPENDS "${compressed}")
    install(FILES "${compressed}" DESTINATION "${destination}")
endfunction()

# A man page "name.N" into section N of the manual.
function(lumo_install_man_page source section)
    get_filename_component(name "${source}" NAME)
    lumo_install_compressed("${source}" "${name}" "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()

# The same page in another language: man/<language>/manN, where man finds it under that locale.
function(lumo_install_translated_man_page source section language)
    get_filename_component(name "${source}" NAME)
    lumo_install_compressed("${source}" "${language}/${name}"
        "${CMAKE_INSTALL_MANDIR}/${language}/man${section}")
endfunction()
