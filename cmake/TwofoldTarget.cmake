# Per-target settings: warnings, sanitizers and reproducible floating point.
function(twofold_target_settings target)
    target_compile_options(${target} PRIVATE -ffp-contract=off)
    if(TWOFOLD_WARNINGS)
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    endif()
    if(TWOFOLD_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                                 -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()
