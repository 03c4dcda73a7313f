/*
 * Ties each edition name to one GameSetting flag in a single table. ParseAppOptions has a name
 * judged by EditionRefusal, while ApplyEdition looks the name up again and writes the flags, so
 * both accept the same names.
 */
#include "app/AppEdition.h"

#include "game/content/GameSetting.h"

namespace twofold {

namespace {

struct Edition {
    std::string_view name;
    bool* flag;
};

const Edition EDITIONS[] = {
    {"korst", &GameSetting::IS_ANDROID_VESSIMORA_VERSION},
    {"rivpod", &GameSetting::IS_ANDROID_RIVPOD_VERSION},
    {"iosin", &GameSetting::IS_IOS_IN_VERSION},
    {"iosout", &GameSetting::IS_IOS_OUT_VERSION},
    {"gp", &GameSetting::IS_ANDROID_GP_VERSION},
};

const Edition* Find(std::string_view name) {
    for (const Edition& edition : EDITIONS)
        if (edition.name == name) return &edition;
    return nullptr;
}

}  // namespace

std::string EditionRefusal(const std::string* name, bool isDevelopmentBuild) {
    if (!isDevelopmentBuild)
        return "--edition is a development option: a release build runs as the edition it "
               "was built as";
    if (!name || !Find(*name))
        return "--edition needs one of " + std::string(EDITION_NAMES) +
               (name ? ", not '" + *name + "'" : std::string());
    return {};
}

bool ApplyEdition(std::string_view name) {
    const Edition* chosen = Find(name);
    if (!chosen) return false;
    // Find returns a pointer into this same table, so comparing addresses picks out the chosen
    // row: "gp" writes false four times, then true.
    for (const Edition& edition : EDITIONS)
        *edition.flag = &edition == chosen;
    return true;
}

}  // namespace twofold
