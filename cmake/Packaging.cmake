# How the program installs, and the Debian package made of a system install.
#
# By default `cmake --install` fills one program folder: the executables beside
# the shipped data, as scripts/kestrava installs into ~/Kestrava. With
# KESTRAVA_SYSTEM_INSTALL the layout is a system package's: the executables
# and the browser-engine module in lib/kestrava, launchers in bin, the shipped
# files in share/kestrava with their list, the desktop's files under share/,
# the manual pages and the package's copyright and changelog. The installed
# program then works in the user's own program folder (README). scripts/package
# configures such a build and makes the .deb with CPack.

option(KESTRAVA_SYSTEM_INSTALL
    "Install as a system package: lib/kestrava, share/kestrava and launchers in bin" OFF)

if(NOT KESTRAVA_SYSTEM_INSTALL)
    set(KESTRAVA_INSTALL_PROGRAM_DIR ".")
    set(KESTRAVA_INSTALL_DATA_DIR ".")
    set(KESTRAVA_INSTALL_LAUNCHER_DIR ".")
    return()
endif()

set(KESTRAVA_INSTALL_PROGRAM_DIR "lib/kestrava")
set(KESTRAVA_INSTALL_DATA_DIR "share/kestrava")
set(KESTRAVA_INSTALL_LAUNCHER_DIR "bin")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(kestrava_package_files "${CMAKE_CURRENT_LIST_DIR}/package")
set(kestrava_package_out "${CMAKE_BINARY_DIR}/package")

# The launchers name the executables where they lie, so each finds its
# module and its shipped files beside itself through /proc/self/exe.
set(kestrava_commands kestrava-cli)
if(KESTRAVA_DESKTOP)
    list(APPEND kestrava_commands kestrava)
endif()
foreach(command IN LISTS kestrava_commands)
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${command}\")
        message(STATUS \"Installing: \${link}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
        file(REMOVE \"\${link}\")
        file(CREATE_LINK \"../lib/kestrava/${command}\" \"\${link}\" SYMBOLIC)
    ")
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/man/man1\")
        execute_process(COMMAND gzip -9nc \"${kestrava_package_files}/${command}.1\"
            OUTPUT_FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/man/man1/${command}.1.gz\"
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR \"Could not compress the manual page of ${command}\")
        endif()
    ")
endforeach()

# The changelog Debian wants: one entry for this version, dated as the
# release in the metainfo, so the same sources make the same package.
file(READ "${CMAKE_SOURCE_DIR}/data/desktop/kestrava.metainfo.xml" kestrava_metainfo)
if(NOT kestrava_metainfo MATCHES
        "<release version=\"${PROJECT_VERSION}\" date=\"([0-9]+-[0-9]+-[0-9]+)\"")
    message(FATAL_ERROR
        "data/desktop/kestrava.metainfo.xml has no release ${PROJECT_VERSION} with its date")
endif()
set(kestrava_release_day "${CMAKE_MATCH_1}")
execute_process(COMMAND date -u -R -d "${kestrava_release_day} 00:00 UTC"
    OUTPUT_VARIABLE kestrava_release_date OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE kestrava_date_result)
if(NOT kestrava_date_result EQUAL 0)
    message(FATAL_ERROR "Could not write the date ${kestrava_release_day} for the changelog")
endif()

set(CPACK_PACKAGE_NAME kestrava)
set(CPACK_PACKAGE_VENDOR "The Kestrava project")
set(CPACK_PACKAGE_CONTACT "The Kestrava project <packages@kestrava.example>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kestrava.example")
# Depends from dpkg-shlibdeps, run by cpack on the built executables.
set(kestrava_packaged_binaries "\"${KESTRAVA_PROGRAM_DIR}/kestrava-cli\"")
if(KESTRAVA_DESKTOP)
    string(APPEND kestrava_packaged_binaries
        " \"${KESTRAVA_PROGRAM_DIR}/kestrava\" \"${KESTRAVA_PROGRAM_DIR}/kestrava-web.so\"")
endif()
configure_file("${kestrava_package_files}/ShlibDepends.cmake.in"
    "${kestrava_package_out}/ShlibDepends.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${kestrava_package_out}/ShlibDepends.cmake")
# Qt's own texts in the second language (the program's are built in), and
# xdg-open, through which the program's web links find the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The first line is the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "tarot card readings with a diary
Kestrava deals tarot spreads from a virtual deck: pick a spread, let the
program shuffle and deal, and read the result on a card table and on a
report page with every card's description. Readings are kept in a database
and a diary and export as HTML, RTF, JPEG and PDF; spreads, decks, card
titles and descriptions of one's own can be added.

The package holds the desktop program kestrava and the command line
kestrava-cli. Each user's readings and settings live in ~/Kestrava (or
$KESTRAVA_HOME), which the package never removes.")

configure_file("${kestrava_package_files}/changelog.in" "${kestrava_package_out}/changelog" @ONLY)
install(CODE "
    set(doc \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/doc/kestrava\")
    file(MAKE_DIRECTORY \"\${doc}\")
    execute_process(COMMAND gzip -9nc \"${kestrava_package_out}/changelog\"
        OUTPUT_FILE \"\${doc}/changelog.gz\" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR \"Could not compress the changelog\")
    endif()
")
install(FILES "${kestrava_package_files}/copyright" DESTINATION share/doc/kestrava)

include(CPack)
