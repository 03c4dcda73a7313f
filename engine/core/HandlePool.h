#pragma once

// The pool the liveness cells of objects come from. Private to the engine's core: only the
// sources that make or free cells include it.

#include "engine/core/CellPool.h"
#include "engine/core/Object.h"

namespace engine {

// A cell pool of handle-sized cells in 16 KiB blocks, whose bitmaps cover them whole.
class HandlePool {
  public:
    // The one pool; never destroyed: handles held by statics are released after every
    // destructor ran.
    static CellPoolOf<16384>& Get() {
        static auto* pool = new CellPoolOf<16384>(sizeof(ObjectHandle));
        return *pool;
    }
    static_assert(sizeof(ObjectHandle) % CellPoolOf<16384>::ALIGN == 0);

    HandlePool() = delete;
};

}  // namespace engine
