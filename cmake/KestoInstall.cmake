# `cmake --install`: the public headers, the libraries, a CMake package (find_package(Kesto)
# gives Kesto::kesto, Kesto::testing and on Windows Kesto::dll) and, natively, pkg-config files.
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
if(NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/kesto/platform/headless/module_resources.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kesto/platform/headless)
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KestoConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/KestoConfig.cmake
                              INSTALL_DESTINATION ${KESTO_CMAKE_DIR})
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
