# The public headers: the umbrella headers an application includes and every
# project header they include, directly or not. Used at install time, so a header
# that an umbrella starts to include is installed without a new configure run.
#
# zorvel_public_headers(OUT SOURCE_DIR): OUT is the list of paths relative to
# SOURCE_DIR.
function(zorvel_public_headers out source)
  file(GLOB cell_types RELATIVE ${source} ${source}/grid/celltype/Vek*Type.h)
  set(queue
    platform/Platform.h
    grid/control/VekCtrl.h
    grid/celltype/VekSavedDC.h
    grid/celltype/VekSelectedObject.h
    testkit/TestKit.h
    ${cell_types})
  set(found "")
  while(queue)
    list(POP_FRONT queue header)
    list(FIND found "${header}" seen)
    if(NOT seen EQUAL -1 OR NOT EXISTS ${source}/${header})
      continue()
    endif()
    list(APPEND found ${header})
    file(STRINGS ${source}/${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      list(APPEND queue ${included})
    endforeach()
  endwhile()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
