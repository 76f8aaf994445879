# The Debian package (cpack -G DEB from a build folder): both programs and the
# program folder's files under /opt/kavelmont, the launcher /usr/bin/kavelmont
# (each user runs a copy in a folder of his own, see assets/desktop/kavelmont-baslat),
# /usr/bin/kavelmont-db, the desktop entry and the hicolor icon.

# The desktop entry as the package installs it; ./run writes the user's own.
set(KAVELMONT_EXEC "kavelmont")
set(KAVELMONT_TRYEXEC "kavelmont")
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/kavelmont.desktop.in
               ${PROJECT_BINARY_DIR}/paket/kavelmont.desktop @ONLY)
# Files outside the program folder are added to the package's tree after the
# install step (the install step itself only knows the program folder, which
# ./run installs into the user's folder).
configure_file(${PROJECT_SOURCE_DIR}/cmake/PaketAgaci.cmake.in ${PROJECT_BINARY_DIR}/paket/PaketAgaci.cmake @ONLY)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kavelmont")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "VELMORIX")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Diş protez laboratuvarı programı (Kavelmont)")
set(CPACK_PACKAGE_DESCRIPTION
    "Diş protez laboratuvarının işleri, diş şemaları, provaları ve işlem satırları; hekimlerin cari hesapları, "
    "faturalar, stok, kasa, personel, raporlar ve yedekler. Veriler iki Firebird 3 veritabanındadır; program "
    "tek iş istasyonunda gömülü motorla, birden çok iş istasyonunda laboratuvarın Firebird sunucusuyla çalışır.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/opt/kavelmont")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "amd64")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VELMORIX <destek@velmorix.invalid>")
# The shared libraries the programs link, found by dpkg-shlibdeps, and what is
# loaded at run time: the embedded Firebird engine and the client library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfbclient2, firebird3.0-server-core, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE "gzip")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/paket/PaketAgaci.cmake)
include(CPack)
