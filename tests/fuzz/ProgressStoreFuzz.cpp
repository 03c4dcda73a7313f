// The saved-progress parser (the content of the progress file once unscrambled): whatever it
// takes in, its export imports back to the same export.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/store/ProgressStore.h"
#include "tests/fuzz/FuzzCheck.h"

using twofold::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Import marks the content loaded, so the file is never looked at.
    engine::ProgressStore store("fuzz-progress-never-read.txt", "");
    if (!store.ImportJson(input)) return 0;
    const std::string exported = store.ExportJson();
    engine::ProgressStore again("fuzz-progress-never-read.txt", "");
    Check(again.ImportJson(exported), "an export imports");
    Check(again.ExportJson() == exported, "an export imports to the same export", exported);
    return 0;
}
