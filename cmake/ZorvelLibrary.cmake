# The component's libraries are shared libraries, built into <build>/lib and
# installed into the library directory. Each finds the files it loads at run time
# relative to its own location (the visual-style module in lib/zorvel beside the
# platform library), so an installed tree works wherever it is moved.
set(ZORVEL_LIBRARY_OUTPUT_DIR ${PROJECT_BINARY_DIR}/lib)
set(ZORVEL_MODULE_OUTPUT_DIR ${ZORVEL_LIBRARY_OUTPUT_DIR}/zorvel)

# The run-time search path of installed programs and libraries: the library
# directory, relative to where each of them lies.
file(RELATIVE_PATH ZORVEL_BIN_TO_LIB ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})

# zorvel_shared_library(TARGET OUTPUT_NAME EXPORT_NAME): versioned, exported as
# Zorvel::EXPORT_NAME, with calls inside the library bound inside it (no
# interposition), so it is optimised as a static library would be.
function(zorvel_shared_library target output export)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output}
    EXPORT_NAME ${export}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    LIBRARY_OUTPUT_DIRECTORY ${ZORVEL_LIBRARY_OUTPUT_DIR}
    INSTALL_RPATH "$ORIGIN")
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  # The public headers need C++17; the project itself is built as C++20.
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zorvel>)
  add_library(Zorvel::${export} ALIAS ${target})
  install(TARGETS ${target} EXPORT ZorvelTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
