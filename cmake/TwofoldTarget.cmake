# Per-target settings: warnings, sanitizers and reproducible floating point.
function(twofold_target_settings target)
    target_compile_options(${target} PRIVATE -ffp-contract=off)
    # Warnings always show; TWOFOLD_WARNINGS makes them errors.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TWOFOLD_WARNINGS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # g++ 12's optimiser reports an overlapping copy inside libstdc++ for every "text" +
    # std::string it inlines (a false positive its later versions no longer make); the game
    # builds its messages that way throughout, so that one warning is left to later compilers.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(TWOFOLD_SANITIZE)
        # float-cast-overflow is not part of g++'s "undefined"; level values reach such casts.
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                                                 -fno-sanitize-recover=undefined,float-cast-overflow
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
    endif()
    if(TWOFOLD_FUZZ)
        # Coverage for libFuzzer everywhere; only the fuzz targets link its driver.
        target_compile_options(${target} PRIVATE
            -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
            -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
    endif()
endfunction()

# The game's allocator for an executable: jemalloc where the build links it (see TWOFOLD_JEMALLOC),
# the C library's otherwise.
function(twofold_link_allocator target)
    if(TARGET PkgConfig::JEMALLOC)
        target_link_libraries(${target} PRIVATE PkgConfig::JEMALLOC)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/core/AllocatorSettings.cpp)
    endif()
endfunction()
