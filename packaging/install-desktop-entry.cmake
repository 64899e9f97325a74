# Writes the desktop entry at install time. Its Exec, TryExec and Path keys
# need absolute paths, and those depend on the prefix the tree is installed
# to, which `cmake --install --prefix` and CPack choose only at install time.
#
# Expects: DESKTOP_TEMPLATE, DESKTOP_OUTPUT (a file in the build tree),
# DESKTOP_ID, FLAECHE_BINDIR, FLAECHE_DATADIR, FLAECHE_PICTURESDIR (each
# relative to the prefix or absolute), LAUNCHER_NAME, and CMAKE_INSTALL_PREFIX
# as cmake_install.cmake sets it.

function(flaeche_full_path out dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

# A string value of a desktop entry: backslashes and control characters escaped.
function(flaeche_desktop_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    if(text MATCHES "^ ")
        string(REGEX REPLACE "^ " "\\\\s" text "${text}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program of an Exec key: quoted when it holds a reserved character, with
# the characters that stay special inside the quotes escaped; a literal
# percent sign doubled. Then escaped once more as a string value.
function(flaeche_desktop_exec out program)
    string(REPLACE "%" "%%" program "${program}")
    if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
        string(REPLACE "\\" "\\\\" program "${program}")
        string(REPLACE "\"" "\\\"" program "${program}")
        string(REPLACE "`" "\\`" program "${program}")
        string(REPLACE "$" "\\$" program "${program}")
        set(program "\"${program}\"")
    endif()
    flaeche_desktop_string(program "${program}")
    set(${out} "${program}" PARENT_SCOPE)
endfunction()

flaeche_full_path(bindir "${FLAECHE_BINDIR}")
flaeche_full_path(datadir "${FLAECHE_DATADIR}")
flaeche_full_path(picturesdir "${FLAECHE_PICTURESDIR}")
set(launcher "${bindir}/${LAUNCHER_NAME}")

flaeche_desktop_exec(DESKTOP_EXEC "${launcher}")
flaeche_desktop_string(DESKTOP_TRYEXEC "${launcher}")
flaeche_desktop_string(DESKTOP_PATH "${picturesdir}")
configure_file("${DESKTOP_TEMPLATE}" "${DESKTOP_OUTPUT}" @ONLY)
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     FILES "${DESKTOP_OUTPUT}")
