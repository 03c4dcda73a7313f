#include "engine/core/Object.h"

#include "engine/core/CloneRemap.h"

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

// Free cells linked through their first bytes, carved from blocks that are never returned: a
// handle may outlive every object (statics release theirs at exit). A free cell is poisoned
// under AddressSanitizer, so a read through a stale cell still trips it.
class HandlePool {
  public:
    void* Take() {
        if (!free_) Grow();
        void* cell = free_;
        TWOFOLD_UNPOISON(cell, sizeof(ObjectHandle));
        free_ = *static_cast<void**>(cell);
        return cell;
    }
    void Give(void* cell) {
        *static_cast<void**>(cell) = free_;
        free_ = cell;
        TWOFOLD_POISON(cell, sizeof(ObjectHandle));
    }

  private:
    static constexpr size_t CELLS_PER_BLOCK = 1024;
    static_assert(sizeof(ObjectHandle) >= sizeof(void*));

    void Grow() {
        auto* block =
            static_cast<ObjectHandle*>(::operator new(sizeof(ObjectHandle) * CELLS_PER_BLOCK));
        blocks_.push_back(block);
        // Linked back to front, so cells are handed out in address order.
        for (size_t i = CELLS_PER_BLOCK; i-- > 0;)
            Give(block + i);
    }

    void* free_ = nullptr;
    std::vector<ObjectHandle*> blocks_;  // keeps the blocks reachable for leak checkers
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

RefBase::RefBase(const RefBase& other) : handle_(other.handle_) {
    CloneRemap::Track(this);
}

RefBase::RefBase(RefBase&& other) noexcept : handle_(std::move(other.handle_)) {
    CloneRemap::Track(this);
}

RefBase::~RefBase() {
    CloneRemap::Untrack(this);
}

}  // namespace engine
