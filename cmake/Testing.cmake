# pairlink_test(NAME SOURCES a.cpp b.cpp LIBS lib... LABELS unit|scenario|screenshot)
# One gtest binary per call, registered with ctest under its label.
function(pairlink_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE pairlink_flags ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE PAIRLINK_ASSET_DIR="${PAIRLINK_ASSET_DIR}"
    PAIRLINK_BIN_DIR="${CMAKE_BINARY_DIR}")
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}"
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# pairlink_bench(NAME SOURCES ... LIBS ...)
function(pairlink_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE pairlink_flags ${B_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE PAIRLINK_ASSET_DIR="${PAIRLINK_ASSET_DIR}")
endfunction()

# pairlink_fuzz(NAME SOURCES ... LIBS ...): a libFuzzer target; its seed corpus lives in fuzz/corpus/NAME.
function(pairlink_fuzz name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE pairlink_flags ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
