set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Options of everything that the game is made of.
add_library(starstep_options INTERFACE)
target_include_directories(starstep_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(starstep_options INTERFACE
    -Wall -Wextra -Wshadow=local -Woverloaded-virtual -Werror -Wno-missing-field-initializers
    -Wno-restrict # g++ 12 sees overlaps in plain string assignments
    -ffp-contract=off) # the same seed gives the same game on every processor
if(STARSTEP_SANITIZE)
    target_compile_options(starstep_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    target_link_options(starstep_options INTERFACE -fsanitize=address,undefined)
endif()
target_link_options(starstep_options INTERFACE -fuse-ld=gold)

# Every .cpp file below the given folders.
function(starstep_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()
