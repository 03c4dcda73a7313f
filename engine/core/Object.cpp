#include "engine/core/Object.h"

#include "engine/core/CloneRemap.h"
#include "engine/core/HandlePool.h"

namespace engine {

Object::Object() : handle_(new ObjectHandle) {
    handle_->ptr = this;
}

void* ObjectHandle::operator new(std::size_t size) {
    // A class derived from the cell would not fit one.
    if (size != sizeof(ObjectHandle)) return ::operator new(size);
    return HandlePool::Get().Take();
}

void ObjectHandle::operator delete(void* cell, std::size_t size) noexcept {
    if (!cell) return;
    if (size == sizeof(ObjectHandle)) {
        HandlePool::Get().Give(cell);
    } else {
        ::operator delete(cell);
    }
}

void RefBase::Track() {
    CloneRemap::Track(this);
}

void RefBase::Untrack() {
    CloneRemap::Untrack(this);
}

}  // namespace engine
