#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

// Memory for the scene objects a level build makes by the thousand (game objects, their common
// components): main-thread pools by size class, which serve a build in address order and spare
// the general heap's arena refills. Sizes up to SCENE_CELL_MAX bytes; a class passes its own
// size and sends a derived class of another size to ::operator new. Main thread only.
inline constexpr std::size_t SCENE_CELL_MAX = 512;
void* TakeSceneCell(std::size_t size);
void GiveSceneCell(void* cell) noexcept;

// Gives a class the scene pools' operator new and delete.
#define ENGINE_SCENE_POOLED(Class)                                                           \
    static void* operator new(std::size_t size) {                                            \
        static_assert(sizeof(Class) <= ::engine::SCENE_CELL_MAX);                            \
        return size == sizeof(Class) ? ::engine::TakeSceneCell(size) : ::operator new(size); \
    }                                                                                        \
    static void operator delete(void* cell, std::size_t size) noexcept {                     \
        if (size == sizeof(Class)) {                                                         \
            ::engine::GiveSceneCell(cell);                                                   \
        } else {                                                                             \
            ::operator delete(cell);                                                         \
        }                                                                                    \
    }

// Shared liveness cell: the object clears `ptr` when it dies, so every handle sees it at once.
// Lives while the object or a handle holds it.
struct ObjectHandle {
    Object* ptr = nullptr;
    uint32_t holders = 0;

    // Cells come from a main-thread pool (a level build makes and drops thousands at once, and
    // the general heap, fragmented by the previous build, is slow to serve them).
    static void* operator new(std::size_t size);
    static void operator delete(void* cell, std::size_t size) noexcept;
};

// Counted pointer to a liveness cell. Scene objects and their handles belong to the main thread,
// so the count is a plain integer: a level build makes thousands of handles and an atomic count
// stalls on each.
class HandlePtr {
  public:
    HandlePtr() = default;
    HandlePtr(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly
    explicit HandlePtr(ObjectHandle* cell) : cell_(cell) { Hold(); }
    HandlePtr(const HandlePtr& other) : cell_(other.cell_) { Hold(); }
    HandlePtr(HandlePtr&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
    HandlePtr& operator=(const HandlePtr& other) {
        HandlePtr(other).Swap(*this);
        return *this;
    }
    HandlePtr& operator=(HandlePtr&& other) noexcept {
        HandlePtr(std::move(other)).Swap(*this);
        return *this;
    }
    ~HandlePtr() { Release(); }

    ObjectHandle* get() const { return cell_; }
    ObjectHandle* operator->() const { return cell_; }
    explicit operator bool() const { return cell_ != nullptr; }
    void reset() { HandlePtr().Swap(*this); }
    void Swap(HandlePtr& other) noexcept { std::swap(cell_, other.cell_); }

  private:
    void Hold() {
        if (cell_) ++cell_->holders;
    }
    void Release() {
        if (cell_ && --cell_->holders == 0) delete cell_;
    }
    ObjectHandle* cell_ = nullptr;
};

// Base of everything a scene holds (objects and components). Identity type: a copy is a new
// object with a new handle, never an alias.
class Object {
  public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        handle_->ptr = nullptr;
        ++destroyed_;
    }

    const HandlePtr& Handle() const { return handle_; }
    // Grows with every object destroyed: while it stays put, every handle keeps its answer.
    static uint64_t DestroyedCount() { return destroyed_; }

  private:
    HandlePtr handle_;
    static inline uint64_t destroyed_ = 0;  // main thread, as the objects are
};

// Untyped weak handle. Copies made while an Instantiate is in progress are recorded so that
// handles inside a copied tree can be re-pointed at the copies.
class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(const Object* o) : handle_(o ? o->Handle() : nullptr) {}
    // Inline, with the copy record read behind one flag: levels make and drop handles by the
    // thousand, nearly always outside an Instantiate.
    RefBase(const RefBase& other) : handle_(other.handle_) {
        if (remapping_) Track();
    }
    RefBase(RefBase&& other) noexcept : handle_(std::move(other.handle_)) {
        if (remapping_) Track();
    }
    RefBase& operator=(const RefBase& other) = default;
    RefBase& operator=(RefBase&& other) noexcept = default;
    ~RefBase() {
        if (remapping_) Untrack();
    }

    Object* GetObject() const { return handle_ ? handle_->ptr : nullptr; }
    bool IsAlive() const { return handle_ && handle_->ptr; }
    // Whether both handles name the same object (or both none), read without reaching the
    // object's liveness cell: equal cells mean one object, and a cell names one object for life.
    bool SharesCell(const RefBase& other) const { return handle_.get() == other.handle_.get(); }
    void Reset() { handle_.reset(); }

  private:
    friend class CloneRemap;
    void Track();
    void Untrack();
    // A CloneRemap is recording on this thread (it keeps the flag).
    static inline thread_local bool remapping_ = false;
    HandlePtr handle_;
};

// Weak handle to a scene object or component: tests false once the target is destroyed.
template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}     // NOLINT: allows `Ref<T> r = nullptr`
    Ref(T* p) : RefBase(p) {}  // NOLINT: a handle is made from a pointer implicitly
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT

    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref targets engine objects");
        return static_cast<T*>(GetObject());
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
};

}  // namespace engine
