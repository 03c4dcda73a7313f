/*
 * Collects reset functions in one process-wide list that registrars fill during static
 * initialisation, then runs or names them in sorted order.
 */
#include "engine/core/ProcessReset.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

struct Entry {
    std::string name;
    ResetPhase phase;
    ProcessReset::Reset reset;
};

// Made on first use: registrars run during static initialisation, in no order across files.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<Entry> InRunOrder() {
    // Sorts a copy, so the list keeps registration order, which the stable sort uses to settle
    // equal phase and name, and a reset that registers another cannot disturb the loop in RunAll.
    std::vector<Entry> entries = Entries();
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.phase, a.name) < std::tie(b.phase, b.name);
    });
    return entries;
}

}  // namespace

ProcessReset::Registrar::Registrar(const char* name, ResetPhase phase, Reset reset) {
    if (reset) Entries().push_back({name ? name : "", phase, reset});
}

void ProcessReset::RunAll() {
    for (const Entry& entry : InRunOrder())
        entry.reset();
}

std::vector<std::string> ProcessReset::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : InRunOrder())
        names.push_back(entry.name);
    return names;
}

}  // namespace engine
