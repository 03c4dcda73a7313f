#include "engine/core/Object.h"

#include <array>

#include "engine/core/CellPool.h"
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
        HandlePool::Get().GiveBack(cell);
    } else {
        ::operator delete(cell);
    }
}

void* TakeSceneCell(std::size_t size) {
    assert(size > 0 && size <= SCENE_CELL_MAX);
    // One pool per 16-byte size class, made on first use and never destroyed (objects held by
    // statics are freed after every destructor ran).
    static std::array<CellPool*, SCENE_CELL_MAX / CellPool::ALIGN> pools{};
    const size_t index = (size - 1) / CellPool::ALIGN;
    CellPool*& pool = pools[index];
    if (!pool) pool = new CellPool((index + 1) * CellPool::ALIGN);
    return pool->Take();
}

void GiveSceneCell(void* cell) noexcept {
    if (cell) CellPool::GiveBack(cell);
}

void RefBase::Track() {
    CloneRemap::Track(this);
}

void RefBase::Untrack() {
    CloneRemap::Untrack(this);
}

}  // namespace engine
