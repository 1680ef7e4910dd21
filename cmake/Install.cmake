# The CMake package and the pkg-config file. Both keep working when the installed tree is moved.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Gelmora)
install(EXPORT GelmoraTargets NAMESPACE Gelmora:: FILE GelmoraTargets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(GelmoraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/GelmoraConfig.cmake ${PROJECT_BINARY_DIR}/GelmoraConfigVersion.cmake
        DESTINATION ${package_dir})

file(RELATIVE_PATH pc_includedir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/gelmora.pc.in gelmora.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/gelmora.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
