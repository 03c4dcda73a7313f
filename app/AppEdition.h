#pragma once

#include <string>
#include <string_view>

namespace twofold {

// The editions a development build can be run as (--edition), to try each one's logins,
// bindings and real-name registration on a desktop.
inline constexpr std::string_view EDITION_NAMES = "korst|rivpod|iosin|iosout|gp";

// Why `--edition NAME` is refused (null: no name given), or empty when it is taken: the name
// must be one of EDITION_NAMES, and a release build (isDevelopmentBuild false) refuses the
// option whatever the name, so that it keeps the edition it was built as.
std::string EditionRefusal(const std::string* name, bool isDevelopmentBuild);

// Makes the edition `name` (one of EDITION_NAMES) the running one: its flag of GameSetting on,
// every other edition's off. To be called before the first scene. False, with nothing changed,
// for another name.
bool ApplyEdition(std::string_view name);

}  // namespace twofold
