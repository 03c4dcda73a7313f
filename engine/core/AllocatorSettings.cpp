// jemalloc's start-up options for the executables that allocate with it (see
// twofold_link_allocator). Read by jemalloc itself before the first allocation; MALLOC_CONF in the
// environment still overrides them.
//
// A level load frees the previous build's objects and makes the next one's: several MB of pages
// that the next load touches again. With the default time-based purge, jemalloc hands part of them
// back to the system between loads, and the next load faults every one of them in afresh (about a
// sixth of a 10,000-object load). Freed pages are kept for reuse for 30 s instead, so a level that
// follows another finds them, and a game that stays on a lighter page hands them back after. The
// purge of those 30 s is gradual: what it takes is first only marked as lazily freed, for 30 s
// more, rather than unmapped at once, so a load that comes back to such pages mostly finds them
// still mapped instead of faulting them in.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): jemalloc's own interface
const char* malloc_conf = "dirty_decay_ms:30000,muzzy_decay_ms:30000";
}
