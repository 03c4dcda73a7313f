#include "engine/core/Object.h"

#include "engine/core/CloneRemap.h"

namespace engine {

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
