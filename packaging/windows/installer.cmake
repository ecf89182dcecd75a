# The Windows installer (NSIS, 64-bit) and the same program folder as a zip:
# numora-<version>-win64.exe and .zip. The installer puts the folder in
# C:\Program Files\Numora, adds the Start menu shortcut "Numora" and the Apps & features entry
# (name, version, publisher, icon, size, uninstaller); /S installs and uninstalls silently, and
# an install over an earlier one replaces its files and its entry.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME numora-${CPACK_PACKAGE_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Numora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Numora)
set(CPACK_PACKAGE_EXECUTABLES numora Numora)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/assets/docs/NumoraUela.rtf)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Numora)
set(CPACK_NSIS_DISPLAY_NAME Numora)
set(CPACK_NSIS_MUI_ICON ${NUMORA_ICON_FILE})
set(CPACK_NSIS_MUI_UNIICON ${NUMORA_ICON_FILE})
set(CPACK_NSIS_INSTALLED_ICON_NAME numora.exe)
set(CPACK_NSIS_URL_INFO_ABOUT https://numora.example/)
set(CPACK_NSIS_CONTACT support@numora.example)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer (Debian's makensis makes 32-bit ones unless told), and FileFunc for the
# size Apps & features shows.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n  !include FileFunc.nsh")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/estimated-size.nsh'")
include(CPack)
