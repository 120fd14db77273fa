# Project-wide compile flags: warnings, sanitizers, fuzzing.
add_library(pairlink_flags INTERFACE)
target_compile_features(pairlink_flags INTERFACE cxx_std_20)
target_include_directories(pairlink_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(pairlink_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(PAIRLINK_SANITIZE)
  target_compile_options(pairlink_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(pairlink_flags INTERFACE -fsanitize=address,undefined)
endif()
if(PAIRLINK_FUZZ)
  # Everything is built instrumented; only the fuzz targets link the fuzzer main.
  target_compile_options(pairlink_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(pairlink_flags INTERFACE -fsanitize=address,undefined)
endif()
