# Helpers for the suite's modules, tests and fuzz targets.

# velm_add_tests(NAME <name> SOURCES <files...> LIBS <libs...>)
# One GoogleTest executable; CTest runs each of its tests as a case of its own.
function(velm_add_tests)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT VELM_TESTS OR NOT T_SOURCES)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} velm_testing GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${T_NAME} PRIVATE
    VELM_FIXTURES_DIR="${VELM_FIXTURES_DIR}" VELM_MODULE_DIR="${VELM_MODULE_DIR}"
    VELM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# velm_add_module(<target> FILE <module file name> DEF <.def> [RC <.rc>]
#                 [SOURCES <files...>] [LIBS <libs...>] [DEPENDS <targets...>])
# Builds a module file (an ELF shared object named as the module file, in
# VELM_MODULE_DIR) from its sources and its module-definition and resource
# files, which tools/rc compiles into the module's image section and thunks.
function(velm_add_module target)
  cmake_parse_arguments(M "" "FILE;DEF;RC;OUTPUT_DIRECTORY" "SOURCES;LIBS;DEPENDS" ${ARGN})
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_image.cpp)
  set(rc_args --def ${CMAKE_CURRENT_SOURCE_DIR}/${M_DEF})
  set(rc_inputs ${CMAKE_CURRENT_SOURCE_DIR}/${M_DEF})
  if(M_RC)
    list(APPEND rc_args --rc ${CMAKE_CURRENT_SOURCE_DIR}/${M_RC})
    list(APPEND rc_inputs ${CMAKE_CURRENT_SOURCE_DIR}/${M_RC})
  endif()
  add_custom_command(
    OUTPUT ${generated}
    COMMAND velm-rc ${rc_args} --include ${VELM_MODULE_DIR} --out ${generated} --depfile ${generated}.d
    DEPENDS velm-rc ${rc_inputs} ${M_DEPENDS}
    DEPFILE ${generated}.d
    COMMENT "Compiling the module image of ${M_FILE}"
    VERBATIM)
  add_library(${target} SHARED ${generated} ${M_SOURCES})
  foreach(lib ${M_LIBS})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
  target_link_libraries(${target} PRIVATE win16)
  target_link_options(${target} PRIVATE ${VELM_SHARED_LINK_OPTIONS} -Wl,-Bsymbolic)
  if(NOT M_OUTPUT_DIRECTORY)
    set(M_OUTPUT_DIRECTORY ${VELM_MODULE_DIR})
  endif()
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX "" OUTPUT_NAME ${M_FILE}
    LIBRARY_OUTPUT_DIRECTORY ${M_OUTPUT_DIRECTORY})
  foreach(dep ${M_DEPENDS})
    add_dependencies(${target} ${dep})
  endforeach()
endfunction()

# velm_add_fuzz_target(<name> SOURCES <files...> LIBS <libs...> [MODULES <module targets...>] CORPUS <dir>)
# With VELM_FUZZ a libFuzzer binary; otherwise, in test builds, a replay of
# the seed corpus through the same entry point, run as a test.
function(velm_add_fuzz_target name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS;MODULES" ${ARGN})
  if(VELM_FUZZ)
    set(runner ${name})
    add_executable(${runner} ${F_SOURCES})
    target_link_options(${runner} PRIVATE -fsanitize=fuzzer)
  elseif(VELM_TESTS)
    set(runner ${name}_replay)
    add_executable(${runner} ${F_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
    add_test(NAME fuzz_replay.${name} COMMAND ${runner} ${F_CORPUS})
  else()
    return()
  endif()
  target_link_libraries(${runner} PRIVATE ${F_LIBS})
  # Targets that load the suite's module files find them in the build.
  target_compile_definitions(${runner} PRIVATE VELM_MODULE_DIR="${VELM_MODULE_DIR}")
  foreach(module ${F_MODULES})
    add_dependencies(${runner} ${module})
  endforeach()
endfunction()
