# Libraries the platform's parts link, each from a Debian package that
# scripts/bootstrap installs.
# Drawing: text through FreeType and fontconfig, screenshots through libpng.
pkg_check_modules(VELM_GDI_FONTS REQUIRED IMPORTED_TARGET freetype2 fontconfig)
target_link_libraries(win16 PRIVATE PkgConfig::VELM_GDI_FONTS PNG::PNG)
# Sound: wave files through libsndfile.
pkg_check_modules(VELM_SOUND REQUIRED IMPORTED_TARGET sndfile)
target_link_libraries(win16 PRIVATE PkgConfig::VELM_SOUND)
# Structured storage: compound files through libgsf.
pkg_check_modules(VELM_OLE REQUIRED IMPORTED_TARGET libgsf-1)
target_link_libraries(win16 PRIVATE PkgConfig::VELM_OLE)
# Calls with argument lists made at run time (macros' library calls, VIALIB) through libffi.
pkg_check_modules(VELM_FFI REQUIRED IMPORTED_TARGET libffi)
target_link_libraries(win16 PRIVATE PkgConfig::VELM_FFI)
