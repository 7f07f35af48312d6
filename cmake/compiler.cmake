option(SKARROW_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(SKARROW_CLANG_TIDY "Check each source with clang-tidy as it is compiled, where clang-tidy is installed" OFF)

# Prices depend on exact single-precision arithmetic, so no operations are fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
add_link_options(LINKER:--as-needed)

if(SKARROW_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

# Its findings are errors (see .clang-tidy), and a source is checked again only when it is compiled again.
if(SKARROW_CLANG_TIDY)
    find_program(CLANG_TIDY_PROGRAM clang-tidy)
    if(CLANG_TIDY_PROGRAM)
        set(CMAKE_CXX_CLANG_TIDY ${CLANG_TIDY_PROGRAM} --quiet)
    else()
        message(WARNING "clang-tidy is not installed, so the sources are not checked with it")
    endif()
endif()
