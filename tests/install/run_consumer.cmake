# The installed package as an application sees it. Installs the built project,
# moves the installed tree somewhere else, then builds and runs the consumer's
# tests against the moved tree twice, with CMake (find_package) and with
# pkg-config. Also checks that only public headers were installed and that each
# compiles with nothing but the installed tree, that the README's test-kit example
# is the one built here, and that a module folder others can write is refused.
#
# Set by the caller: BINARY_DIR, SOURCE_DIR, CONSUMER_DIR, WORK_DIR, CXX, SANITIZE.

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run("install" ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${WORK_DIR}/installed)
file(RENAME ${WORK_DIR}/installed ${WORK_DIR}/moved)
set(prefix ${WORK_DIR}/moved)
set(include ${prefix}/include/zorvel)

# Only public headers: the umbrellas are there, the platform's internals are not.
foreach(header platform/Platform.h grid/control/VekCtrl.h grid/model/VekCell.h grid/model/VekDataSource.h
               grid/celltype/VekCellType.h testkit/TestKit.h testkit/HeadlessScreen.h)
  if(NOT EXISTS ${include}/${header})
    message(FATAL_ERROR "public header ${header} was not installed")
  endif()
endforeach()
foreach(header platform/gdi/CairoAccess.h platform/gdi/CairoPtrAccess.h platform/gdi/DCState.h
               platform/window/WindowRecord.h platform/theme/ThemeApi.h platform/base/ModuleServices.h)
  if(EXISTS ${include}/${header})
    message(FATAL_ERROR "internal header ${header} was installed")
  endif()
endforeach()

# Every installed header compiles with the installed tree alone (no Cairo, Pango
# or SDL headers on the path).
file(GLOB_RECURSE installed RELATIVE ${include} ${include}/*.h)
set(all "")
foreach(header IN LISTS installed)
  string(APPEND all "#include \"${header}\"\n")
endforeach()
file(WRITE ${WORK_DIR}/all_headers.cpp "${all}")
run("compiling every installed header" ${CXX} -std=c++17 -fsyntax-only -I${include} ${WORK_DIR}/all_headers.cpp)

# The README shows the example the consumer builds, word for word.
file(READ ${SOURCE_DIR}/README.md readme)
file(READ ${CONSUMER_DIR}/OrderGridTest.cpp example)
string(FIND "${readme}" "${example}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "README.md does not show tests/install/consumer/OrderGridTest.cpp as it is")
endif()

set(flags "")
set(link_flags "")
if(SANITIZE)
  set(flags -fsanitize=address,undefined)
  set(link_flags -fsanitize=address,undefined)
endif()
set(env ZORVEL_EXPECTED_MODULE_DIR=${prefix}/lib/zorvel ZORVEL_TEST_OUTPUT=${WORK_DIR}/test-output)

# CMake.
run("configuring the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/cmake-build
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${flags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${link_flags}")
run("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-build)
run("the consumer's tests (CMake)" ${CMAKE_COMMAND} -E env ${env} ${WORK_DIR}/cmake-build/consumer_tests)
if(NOT EXISTS ${WORK_DIR}/test-output/order_grid.png)
  message(FATAL_ERROR "the example's screenshot was not written")
endif()

# pkg-config.
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run("pkg-config" pkg-config --cflags --libs zorvel-testkit gtest_main)
string(STRIP "${run_output}" pc_flags)
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
run("building the consumer with pkg-config" ${CXX} -std=c++17 ${flags} -o ${WORK_DIR}/pc_consumer_tests
    ${CONSUMER_DIR}/OrderGridTest.cpp ${CONSUMER_DIR}/InstalledTreeTest.cpp ${pc_flags} ${link_flags}
    -Wl,-rpath,${prefix}/lib)
run("the consumer's tests (pkg-config)" ${CMAKE_COMMAND} -E env ${env} ${WORK_DIR}/pc_consumer_tests)

# A module folder others can write is refused, and stderr says so once.
file(CHMOD ${prefix}/lib/zorvel DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
run("the consumer with a module folder others can write" ${CMAKE_COMMAND} -E env ${env}
    ZORVEL_EXPECT_MODULE_REFUSED=1 ${WORK_DIR}/cmake-build/consumer_tests --gtest_filter=InstalledModule.*)
string(FIND "${run_output}" "visual-style module ${prefix}/lib/zorvel/libzorvel_visualstyles.so is not used" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the refused module was not reported:\n${run_output}")
endif()
