# Where `cmake --install` puts things, and the Debian package built from them (`make package`).
include(GNUInstallDirs)

# The manual page of vorlaks-decode, written at build time from the text of its --help
# (src/cli/help.h), so the two cannot drift apart. Installed compressed, as Debian keeps them.
add_executable(vorlaks_man_page "${PROJECT_SOURCE_DIR}/packaging/man_page.cpp")
target_link_libraries(vorlaks_man_page PRIVATE vorlaks_cli vorlaks_version)
target_compile_features(vorlaks_man_page PRIVATE cxx_std_20)

set(VORLAKS_MAN_PAGE "${PROJECT_BINARY_DIR}/packaging/vorlaks-decode.1")
# Ninja makes the folder of a custom command's output; Make does not.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/packaging")
find_program(VORLAKS_GZIP gzip)
if(VORLAKS_GZIP)
  set(VORLAKS_MAN_PAGE_INSTALLED "${VORLAKS_MAN_PAGE}.gz")
  add_custom_command(
    OUTPUT "${VORLAKS_MAN_PAGE_INSTALLED}"
    COMMAND vorlaks_man_page "${VORLAKS_MAN_PAGE}"
    # -n: no name or time stamp inside, so the same page compresses to the same bytes
    COMMAND "${VORLAKS_GZIP}" -9nf "${VORLAKS_MAN_PAGE}"
    DEPENDS vorlaks_man_page
    COMMENT "Writing the manual page of vorlaks-decode"
    VERBATIM)
else()
  set(VORLAKS_MAN_PAGE_INSTALLED "${VORLAKS_MAN_PAGE}")
  add_custom_command(
    OUTPUT "${VORLAKS_MAN_PAGE_INSTALLED}"
    COMMAND vorlaks_man_page "${VORLAKS_MAN_PAGE}"
    DEPENDS vorlaks_man_page
    COMMENT "Writing the manual page of vorlaks-decode"
    VERBATIM)
endif()
add_custom_target(vorlaks_man ALL DEPENDS "${VORLAKS_MAN_PAGE_INSTALLED}")

install(TARGETS vorlaks-decode RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${VORLAKS_MAN_PAGE_INSTALLED}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The aerodrome directory's data with its licences; the programs find it from their own
# folder (src/stations/data_folder.h), so it goes where VORLAKS_STATIONS_INSTALL_DIR says.
set(VORLAKS_STATIONS_FILES
  aerodromes_ru.csv
  airports.LICENSE
  airports.csv
  countries.csv
  countries_ru.csv
  runways-countries.LICENSE
  runways.csv
)
list(TRANSFORM VORLAKS_STATIONS_FILES PREPEND "${PROJECT_SOURCE_DIR}/data/stations/")
install(FILES ${VORLAKS_STATIONS_FILES} DESTINATION "${VORLAKS_STATIONS_INSTALL_DIR}")

# The window, its menu entry and its icon come only with the window.
if(TARGET vorlaks)
  install(TARGETS vorlaks RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/vorlaks.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/vorlaks.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
endif()

# The Debian package: vorlaks_<version>_<arch>.deb. Its dependencies are the packages that
# hold the shared libraries the programs link (dpkg-shlibdeps reads them off the binaries):
# Qt 6 for the window, libcurl4 for the network in both programs; and the time-zone database.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlaks)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Vorlaks developers")
set(CPACK_PACKAGE_CONTACT "Vorlaks developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Local time at an aerodrome is read from the system's time-zone database, which no library
# links and dpkg-shlibdeps therefore cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS tzdata)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(TARGET vorlaks)
  string(CONCAT CPACK_PACKAGE_DESCRIPTION
      "Vorlaks turns METAR and SPECI aviation weather reports into plain Russian\n"
      "sentences, one line per group, and finds a station's report in bulletin\n"
      "files. The package holds the window (vorlaks), which also charts a station's\n"
      "weather over time, and the command-line decoder (vorlaks-decode) for scripts\n"
      "and batch work, which also writes CSV.")
  # The standard dialogs speak the user's language with Qt's own translations.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
else()
  string(CONCAT CPACK_PACKAGE_DESCRIPTION
      "Vorlaks turns METAR and SPECI aviation weather reports into plain Russian\n"
      "sentences, one line per group, and finds a station's report in bulletin\n"
      "files. This build holds the command-line decoder (vorlaks-decode) only.")
endif()
include(CPack)
