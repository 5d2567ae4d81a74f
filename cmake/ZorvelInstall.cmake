# What cmake --install puts under the prefix:
#   bin/zorvel                                 the demonstration
#   <libdir>/libzorvel_{platform,grid,testkit}.so*
#   <libdir>/zorvel/libzorvel_visualstyles.so  the visual-style module
#   include/zorvel/...                         the public headers, with their source paths,
#                                              so an application writes "grid/control/VekCtrl.h"
#   <libdir>/cmake/Zorvel/                     find_package(Zorvel): Zorvel::platform, ::grid, ::testkit
#   <libdir>/pkgconfig/zorvel.pc, zorvel-testkit.pc
# Every path inside the tree is relative, so the tree may be moved after install.
install(CODE "
  set(ZORVEL_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(ZORVEL_INCLUDE_DESTINATION \"${CMAKE_INSTALL_INCLUDEDIR}/zorvel\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallPublicHeaders.cmake\")
")

include(CMakePackageConfigHelpers)
set(ZORVEL_CMAKE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zorvel)
install(EXPORT ZorvelTargets NAMESPACE Zorvel:: DESTINATION ${ZORVEL_CMAKE_DESTINATION})
configure_package_config_file(cmake/ZorvelConfig.cmake.in ${PROJECT_BINARY_DIR}/ZorvelConfig.cmake
                              INSTALL_DESTINATION ${ZORVEL_CMAKE_DESTINATION})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZorvelConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZorvelConfig.cmake ${PROJECT_BINARY_DIR}/ZorvelConfigVersion.cmake
        DESTINATION ${ZORVEL_CMAKE_DESTINATION})

# pkg-config files find the prefix from their own place (${pcfiledir}).
set(ZORVEL_PKGCONFIG_DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZORVEL_PKGCONFIG_TO_PREFIX
     ${CMAKE_INSTALL_PREFIX}/${ZORVEL_PKGCONFIG_DESTINATION} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" ZORVEL_PKGCONFIG_TO_PREFIX "${ZORVEL_PKGCONFIG_TO_PREFIX}")
foreach(pc zorvel zorvel-testkit)
  configure_file(cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${ZORVEL_PKGCONFIG_DESTINATION})
endforeach()
