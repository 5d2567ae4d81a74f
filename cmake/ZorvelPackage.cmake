# The Debian package: cpack -G DEB in a configured and built tree makes
# zorvel_<version>_<arch>.deb of everything cmake --install puts under the prefix
# (libraries, visual-style module, headers, CMake and pkg-config files, the
# demonstration), installed under /usr.
set(CPACK_PACKAGE_NAME zorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spreadsheet-style grid control for C++ desktop applications")
set(CPACK_PACKAGE_DESCRIPTION "Zorvel is a grid component (cells, data sources, selection, sheets,
headings, in-place editors and about twenty kinds of cell) on its own small
desktop platform layer, drawn with Cairo and Pango and shown through SDL2.
The package holds the shared libraries, the visual-style module, the public
headers with CMake and pkg-config files, a headless test kit for applications'
own grids, and the Zorvel demonstration program.")
set(CPACK_PACKAGE_CONTACT "Zorvel developers <zorvel@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# The run-time libraries the program and the libraries link, found from the
# binaries by dpkg-shlibdeps where it is available (package dpkg-dev), else named
# here; the fonts the platform's face names resolve to.
find_program(ZORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZORVEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${ZORVEL_LIBRARY_OUTPUT_DIR})
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libstdc++6, libcairo2, libpango-1.0-0, libpangocairo-1.0-0, libglib2.0-0, libfontconfig1, \
libsdl2-2.0-0, fonts-liberation2, fonts-dejavu-core")
endif()
# The test kit's GoogleTest fixture needs GoogleTest; the rest of the package does not.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libgtest-dev, pkg-config, cmake")
include(CPack)
