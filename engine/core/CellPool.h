#pragma once

// Pools of same-sized cells for the scene objects and handles a level build makes by the
// thousand. Private to the engine's core: classes reach it through TakeSceneCell / GiveSceneCell
// (Object.h), handles through HandlePool.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <thread>
#include <vector>

// The pools poison their free cells under AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TWOFOLD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TWOFOLD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TWOFOLD_POISON(p, n) ((void)(p), (void)(n))
#define TWOFOLD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

// Cells of one size carved from aligned blocks of BLOCK_BYTES that are never returned (a cell may
// outlive every object: statics release theirs at exit), each block with a bitmap of its free
// cells. Takes follow the lowest free cells of the lowest block that has one: a level build after
// a teardown writes its cells in address order instead of chasing a free list left scattered,
// and no free cell is read. A take claims a whole bitmap word as the run and hands its cells out
// one after the other; a give puts the run back first, so the next take starts from the lowest
// free cell again. A free cell is poisoned under AddressSanitizer, so a read through a stale cell
// still trips it. Each block names its pool, so a cell can be given back knowing only its
// address. Main thread only: scene objects and their handles belong to it.
template <size_t BLOCK_BYTES>
class CellPoolOf {
  public:
    static constexpr size_t ALIGN = 16;

    explicit CellPoolOf(size_t cellBytes) : cellBytes_(cellBytes) {
        assert(cellBytes % ALIGN == 0 && cellBytes > 0);
    }

    void* Take() {
        assert(OnOwnerThread());
        if (run_.free == 0) ClaimRun();
        char* cell = run_.base + static_cast<size_t>(std::countr_zero(run_.free)) * cellBytes_;
        run_.free &= run_.free - 1;
        TWOFOLD_UNPOISON(cell, cellBytes_);
        return cell;
    }

    // Gives `cell` back to the pool it came from.
    static void GiveBack(void* cell) { BlockOf(cell)->pool->Give(cell); }

  private:
    static constexpr size_t WORDS = 16;
    struct Block {
        uint64_t free[WORDS];  // bit set: the cell is free (and not in the run)
        CellPoolOf* pool = nullptr;
        size_t index = 0;      // in blocks_
        size_t firstWord = 0;  // no free cell in the words before it
        uint32_t freeCount = 0;
        char* Cells() { return reinterpret_cast<char*>(this) + HEADER_BYTES; }
    };
    static constexpr size_t HEADER_BYTES = (sizeof(Block) + ALIGN - 1) / ALIGN * ALIGN;
    // Free cells claimed from one bitmap word; still poisoned until taken.
    struct Run {
        char* base = nullptr;
        uint64_t free = 0;  // bit i set: base + i cells is free
    };

    static Block* BlockOf(void* cell) {
        return reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(cell) &
                                        ~static_cast<uintptr_t>(BLOCK_BYTES - 1));
    }
    bool OnOwnerThread() {
        if (owner_ == std::thread::id{}) owner_ = std::this_thread::get_id();
        return owner_ == std::this_thread::get_id();
    }
    size_t CellsPerBlock() const {
        return std::min(WORDS * 64, (BLOCK_BYTES - HEADER_BYTES) / cellBytes_);
    }

    void Give(void* cell) {
        assert(OnOwnerThread());
        ReturnRun();
        TWOFOLD_POISON(cell, cellBytes_);
        Block* block = BlockOf(cell);
        const size_t index =
            static_cast<size_t>(static_cast<char*>(cell) - block->Cells()) / cellBytes_;
        block->free[index / 64] |= uint64_t{1} << (index % 64);
        ++block->freeCount;
        block->firstWord = std::min(block->firstWord, index / 64);
        current_ = std::min(current_, block->index);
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
        run_.base = block.Cells() + word * 64 * cellBytes_;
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
        block->pool = this;
        block->index = blocks_.size();
        const size_t cells = CellsPerBlock();
        for (size_t w = 0; w < WORDS; ++w) {
            const size_t n = cells > w * 64 ? std::min<size_t>(64, cells - w * 64) : 0;
            block->free[w] = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
        }
        block->freeCount = static_cast<uint32_t>(cells);
        TWOFOLD_POISON(block->Cells(), cells * cellBytes_);
        blocks_.push_back(block);
    }

    size_t cellBytes_;
    std::vector<Block*> blocks_;  // keeps the blocks reachable for leak checkers
    size_t current_ = 0;          // no block before it has a free cell
    Run run_;
    Block* runBlock_ = nullptr;  // where the run was claimed
    size_t runWord_ = 0;
    std::thread::id owner_;  // the thread of the first take or give (checked in debug builds)
};

// The pools of scene objects and their components, one per size class.
using CellPool = CellPoolOf<65536>;

}  // namespace engine
