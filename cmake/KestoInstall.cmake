# `cmake --install`: the public headers, the libraries, a CMake package (find_package(Kesto)
# gives Kesto::kesto, Kesto::testing and on Windows Kesto::dll, kesto_add_resources() and
# kesto_add_wine_test()), natively pkg-config files, and on Windows the Wine runner
# (bin/kesto-wine-run) and the cross toolchain file (share/kesto/mingw-i686.cmake).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KESTO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kesto)

install(FILES ${PROJECT_SOURCE_DIR}/kesto/kesto.h ${PROJECT_SOURCE_DIR}/kesto/testing.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kesto)
install(TARGETS ${KESTO_EXPORTED_TARGETS} EXPORT KestoTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT KestoTargets NAMESPACE Kesto:: DESTINATION ${KESTO_CMAKE_DIR})
# kesto_add_resources, for applications that load pictures from their own resources; natively the
# table it generates registers itself through the module-resource header.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/KestoResources.cmake DESTINATION ${KESTO_CMAKE_DIR})
# kesto_add_wine_test, for applications' tests under Wine.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/KestoWine.cmake DESTINATION ${KESTO_CMAKE_DIR})
if(WIN32)
  # The runner itself, with no prefix folder of its own: kesto_add_wine_test gives it the
  # application's build folder, and by hand it keeps its prefixes under ~/.cache/kesto/wine.
  function(kesto_configure_installed_wine_run)
    set(KESTO_WINE_ROOT "")
    configure_file(${PROJECT_SOURCE_DIR}/tools/wine-run.in
                   ${PROJECT_BINARY_DIR}/installed/kesto-wine-run @ONLY)
  endfunction()
  kesto_configure_installed_wine_run()
  install(PROGRAMS ${PROJECT_BINARY_DIR}/installed/kesto-wine-run
          DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The toolchain an application is configured with, where the package can tell it:
  # cmake --toolchain <prefix>/share/kesto/mingw-i686.cmake (it adds the prefix to the find roots).
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake
          DESTINATION ${CMAKE_INSTALL_DATADIR}/kesto)
endif()
if(NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/kesto/platform/headless/module_resources.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kesto/platform/headless)
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KestoConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/KestoConfig.cmake
                              INSTALL_DESTINATION ${KESTO_CMAKE_DIR}
                              PATH_VARS CMAKE_INSTALL_BINDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KestoConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KestoConfig.cmake ${PROJECT_BINARY_DIR}/KestoConfigVersion.cmake
        DESTINATION ${KESTO_CMAKE_DIR})

if(NOT WIN32)
  # The files find the prefix from where they lie, so an installed tree may be moved.
  file(RELATIVE_PATH KESTO_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" KESTO_PC_PREFIX ${KESTO_PC_PREFIX})
  foreach(pc kesto kesto-testing)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  endforeach()
endif()
