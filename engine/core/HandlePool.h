#pragma once

// The pool the liveness cells of objects come from. Private to the engine's core: only the
// sources that make or free cells include it.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "engine/core/Object.h"

// The pool poisons its free cells under AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TWOFOLD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TWOFOLD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TWOFOLD_POISON(p, n) ((void)(p), (void)(n))
#define TWOFOLD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

// Cells carved from aligned blocks that are never returned (a handle may outlive every object:
// statics release theirs at exit), each block with a bitmap of its free cells. Takes follow the
// lowest free cells of the lowest block that has one: a level build after a teardown writes its
// cells in address order instead of chasing a free list left scattered, and no free cell is read.
// A take claims a whole bitmap word as the run and hands its cells out one after the other; a
// give puts the run back first, so the next take starts from the lowest free cell again. A free
// cell is poisoned under AddressSanitizer, so a read through a stale cell still trips it.
// Main thread only: scene objects and their handles belong to it.
class HandlePool {
  public:
    // The one pool; never destroyed: handles held by statics are released after every
    // destructor ran.
    static HandlePool& Get() {
        static HandlePool* pool = new HandlePool;
        return *pool;
    }

    // A free cell, still raw memory.
    void* Take() {
        if (run_.free == 0) ClaimRun();
        ObjectHandle* cell = run_.base + std::countr_zero(run_.free);
        run_.free &= run_.free - 1;
        TWOFOLD_UNPOISON(cell, sizeof(ObjectHandle));
        return cell;
    }
    void Give(void* cell) {
        ReturnRun();
        TWOFOLD_POISON(cell, sizeof(ObjectHandle));
        Block* block = BlockOf(cell);
        const size_t index = static_cast<size_t>(static_cast<ObjectHandle*>(cell) - block->Cells());
        block->free[index / 64] |= uint64_t{1} << (index % 64);
        ++block->freeCount;
        block->firstWord = std::min(block->firstWord, index / 64);
        current_ = std::min(current_, block->index);
    }

  private:
    static constexpr size_t BLOCK_BYTES = 16384;
    static constexpr size_t WORDS = 16;
    struct Block {
        uint64_t free[WORDS];  // bit set: the cell is free (and not in the run)
        size_t index = 0;      // in blocks_
        size_t firstWord = 0;  // no free cell in the words before it
        uint32_t freeCount = 0;
        ObjectHandle* Cells() {
            return reinterpret_cast<ObjectHandle*>(reinterpret_cast<char*>(this) + HEADER_BYTES);
        }
    };
    static constexpr size_t HEADER_BYTES =
        (sizeof(Block) + alignof(ObjectHandle) - 1) / alignof(ObjectHandle) * alignof(ObjectHandle);
    static constexpr size_t CELLS = (BLOCK_BYTES - HEADER_BYTES) / sizeof(ObjectHandle);
    static_assert(CELLS <= WORDS * 64 && CELLS > (WORDS - 1) * 64);
    // Free cells claimed from one bitmap word; still poisoned until taken.
    struct Run {
        ObjectHandle* base = nullptr;
        uint64_t free = 0;  // bit i set: base + i is free
    };

    HandlePool() = default;

    static Block* BlockOf(void* cell) {
        return reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(cell) &
                                        ~static_cast<uintptr_t>(BLOCK_BYTES - 1));
    }
    void ClaimRun() {
        while (current_ < blocks_.size() && blocks_[current_]->freeCount == 0)
            ++current_;
        if (current_ == blocks_.size()) Grow();
        Block& block = *blocks_[current_];
        size_t word = block.firstWord;
        while (block.free[word] == 0)
            ++word;
        block.firstWord = word;
        run_.base = block.Cells() + word * 64;
        run_.free = block.free[word];
        block.free[word] = 0;
        block.freeCount -= static_cast<uint32_t>(std::popcount(run_.free));
        runBlock_ = &block;
        runWord_ = word;
    }
    // The run's cells go back into their word of the bitmap.
    void ReturnRun() {
        if (run_.free == 0) return;
        runBlock_->free[runWord_] |= run_.free;
        runBlock_->freeCount += static_cast<uint32_t>(std::popcount(run_.free));
        run_.free = 0;
    }
    void Grow() {
        void* memory = ::operator new (BLOCK_BYTES, std::align_val_t{BLOCK_BYTES});
        auto* block = new (memory) Block;
        block->index = blocks_.size();
        for (size_t w = 0; w < WORDS; ++w) {
            const size_t cells = std::min<size_t>(64, CELLS - w * 64);
            block->free[w] = cells == 64 ? ~uint64_t{0} : (uint64_t{1} << cells) - 1;
        }
        block->freeCount = static_cast<uint32_t>(CELLS);
        TWOFOLD_POISON(block->Cells(), CELLS * sizeof(ObjectHandle));
        blocks_.push_back(block);
    }

    std::vector<Block*> blocks_;  // keeps the blocks reachable for leak checkers
    size_t current_ = 0;          // no block before it has a free cell
    Run run_;
    Block* runBlock_ = nullptr;  // where the run was claimed
    size_t runWord_ = 0;
};

}  // namespace engine
