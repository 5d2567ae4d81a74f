# Run by cmake --install (and cpack): copies the public headers into
# <prefix>/<includedir>/zorvel with their source paths. Set by the caller:
# ZORVEL_SOURCE_DIR, ZORVEL_INCLUDE_DESTINATION.
include(${CMAKE_CURRENT_LIST_DIR}/PublicHeaders.cmake)
zorvel_public_headers(headers ${ZORVEL_SOURCE_DIR})
foreach(header IN LISTS headers)
  get_filename_component(folder ${header} DIRECTORY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZORVEL_INCLUDE_DESTINATION}/${folder}"
       TYPE FILE FILES ${ZORVEL_SOURCE_DIR}/${header})
endforeach()
