#include "engine/core/Object.h"

#include "engine/core/CloneRemap.h"

#include <algorithm>
#include <bit>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TWOFOLD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TWOFOLD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TWOFOLD_POISON(p, n) ((void)(p), (void)(n))
#define TWOFOLD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

// Cells carved from aligned blocks that are never returned (a handle may outlive every object:
// statics release theirs at exit), each block with a bitmap of its free cells. A take is the
// lowest free cell of the lowest block that has one: a level build after a teardown writes its
// cells in address order instead of chasing a free list left scattered, and no free cell is read.
// A free cell is poisoned under AddressSanitizer, so a read through a stale cell still trips it.
class HandlePool {
  public:
    void* Take() {
        while (current_ < blocks_.size() && blocks_[current_]->freeCount == 0)
            ++current_;
        if (current_ == blocks_.size()) Grow();
        Block& block = *blocks_[current_];
        size_t word = block.firstWord;
        while (block.free[word] == 0)
            ++word;
        block.firstWord = word;
        const int bit = std::countr_zero(block.free[word]);
        block.free[word] &= block.free[word] - 1;
        --block.freeCount;
        ObjectHandle* cell = block.Cells() + word * 64 + static_cast<size_t>(bit);
        TWOFOLD_UNPOISON(cell, sizeof(ObjectHandle));
        return cell;
    }
    void Give(void* cell) {
        TWOFOLD_POISON(cell, sizeof(ObjectHandle));
        auto* block = reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(cell) &
                                               ~static_cast<uintptr_t>(BLOCK_BYTES - 1));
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
        uint64_t free[WORDS];  // bit set: the cell is free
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
};

HandlePool& Pool() {
    // Never destroyed: handles held by statics are released after every destructor ran.
    static HandlePool* pool = new HandlePool;
    return *pool;
}

}  // namespace

void* ObjectHandle::operator new(std::size_t size) {
    return size == sizeof(ObjectHandle) ? Pool().Take() : ::operator new(size);
}

void ObjectHandle::operator delete(void* cell, std::size_t size) noexcept {
    if (!cell) return;
    if (size == sizeof(ObjectHandle)) {
        Pool().Give(cell);
    } else {
        ::operator delete(cell);
    }
}

Object::Object() : handle_(new ObjectHandle) {
    handle_->ptr = this;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    handle_->ptr = nullptr;
}

void RefBase::Track() {
    CloneRemap::Track(this);
}

void RefBase::Untrack() {
    CloneRemap::Untrack(this);
}

}  // namespace engine
