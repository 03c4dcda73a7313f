// jemalloc's start-up options for the executables that allocate with it (see
// twofold_link_allocator). Read by jemalloc itself before the first allocation; MALLOC_CONF in the
// environment still overrides them.
//
// A level load frees the previous build's objects and makes the next one's: several MB of pages
// that the next load touches again. With the default time-based purge, jemalloc hands part of them
// back to the system between loads, and the next load faults every one of them in afresh (about a
// sixth of a 10,000-object load). Freed pages are kept for reuse for 30 s instead, so a level that
// follows another finds them, and a game that stays on a lighter page hands them back after.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): jemalloc's own interface
const char* malloc_conf = "dirty_decay_ms:30000";
}
