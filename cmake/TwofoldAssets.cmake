# The build's assets folder, TWOFOLD_BUILD_ASSETS_DIR. The tracked assets the game reads are
# copied into it (a new one must be listed here to reach the game); tools/ generates the rest.
set(TWOFOLD_ASSET_FILES
    Config/BuildConfig.json
    Config/sensitive_words.txt
    Language/Text_ChineseUGC.txt
    Language/Text_English.txt
    Language/Text_French.txt
    Language/Text_German.txt
    Language/Text_Japanese.txt
    Language/Text_Portuguese.txt
    Language/Text_Russian.txt
    Language/Text_Spanish.txt
)
set(TWOFOLD_ASSET_COPIES)
foreach(asset IN LISTS TWOFOLD_ASSET_FILES)
    add_custom_command(OUTPUT ${TWOFOLD_BUILD_ASSETS_DIR}/${asset}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${asset}
                ${TWOFOLD_BUILD_ASSETS_DIR}/${asset}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${asset}
        VERBATIM)
    list(APPEND TWOFOLD_ASSET_COPIES ${TWOFOLD_BUILD_ASSETS_DIR}/${asset})
endforeach()

# The complete assets folder: the copies above and what the tools generate.
add_custom_target(twofold_assets ALL
    DEPENDS ${TWOFOLD_ASSET_COPIES}
    COMMENT "Copying the tracked assets into ${TWOFOLD_BUILD_ASSETS_DIR}")
add_dependencies(twofold_assets twofold_levels twofold_sounds twofold_atlases twofold_videos)
