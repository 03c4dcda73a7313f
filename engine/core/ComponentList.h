#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Component;

// An object's owned components in order. The first few live inside the object itself: most
// objects carry a transform and one or two more, and a level makes thousands of them.
class ComponentList {
  public:
    using Owned = std::unique_ptr<Component>;
    static constexpr size_t INLINE = 4;

    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList() { clear(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Owned* begin() { return data_; }
    Owned* end() { return data_ + size_; }
    const Owned* begin() const { return data_; }
    const Owned* end() const { return data_ + size_; }
    Owned& operator[](size_t i) { return data_[i]; }
    const Owned& operator[](size_t i) const { return data_[i]; }

    void push_back(Owned c) {
        if (size_ == capacity_) Grow();
        data_[size_++] = std::move(c);
    }
    // Removes the element at `at`, keeping the order of the rest.
    void erase(Owned* at) {
        std::move(at + 1, end(), at);
        data_[--size_].reset();
    }
    // Destroys the components first to last.
    void clear() {
        for (size_t i = 0; i < size_; ++i)
            data_[i].reset();
        size_ = 0;
    }

  private:
    void Grow() {
        const size_t capacity = capacity_ * 2;
        auto grown = std::make_unique<Owned[]>(capacity);
        std::move(begin(), end(), grown.get());
        heap_ = std::move(grown);
        data_ = heap_.get();
        capacity_ = capacity;
    }

    Owned inline_[INLINE];
    std::unique_ptr<Owned[]> heap_;
    Owned* data_ = inline_;
    size_t size_ = 0;
    size_t capacity_ = INLINE;
};

}  // namespace engine
