if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 destroys temporaries in co_await expressions twice. Use clang++-16: cmake --preset release")
endif()

set(GORVENNE_ENGINE_FLAGS "-O2" CACHE STRING "Optimisation of the engine and the bake")
set(GORVENNE_GAME_FLAGS "-O1" CACHE STRING "Optimisation of the game's own code")
option(GORVENNE_SANITIZE "Build with ASan and UBSan" OFF)
option(GORVENNE_FUZZ "Build the fuzz targets, and every source with the coverage that they steer by" OFF)
if(GORVENNE_FUZZ AND NOT GORVENNE_SANITIZE)
  message(FATAL_ERROR "The fuzz targets run under ASan and UBSan: cmake --preset fuzz")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Balance arithmetic must round the same on every machine, hence no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -gline-tables-only
                    -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)
if(GORVENNE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(GORVENNE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Every .cpp file under the given folders; a new file needs no edit here.
function(gorvenne_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()
