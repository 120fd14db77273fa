# Project-wide compile flags: warnings, sanitizers, fuzzing.
add_library(pairlink_flags INTERFACE)
target_compile_features(pairlink_flags INTERFACE cxx_std_20)
target_include_directories(pairlink_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(pairlink_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# GCC 12 warns about `"literal" + std::string` inside libstdc++'s own char_traits (a known false
# positive of its inliner, gone in GCC 13); every warning it gave here was that one pattern.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(pairlink_flags INTERFACE -Wno-restrict)
endif()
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
