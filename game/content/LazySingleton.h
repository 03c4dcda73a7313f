#pragma once

#include <memory>

namespace twofold {

// Base of a plain (non-scene) process-wide object T: the first GetInstance makes it,
// OnDestroyed forgets it and the next GetInstance makes a fresh one. T keeps its constructor
// private and befriends LazySingleton<T>. Main thread only.
template <class T>
class LazySingleton {
  public:
    static T* GetInstance() {
        if (!instance) instance.reset(new T());
        return instance.get();
    }
    // Whether none exists (GetInstance would make one).
    static bool IsInstanceNull() { return !instance; }
    static void OnDestroyed() { instance.reset(); }

  protected:
    LazySingleton() = default;
    ~LazySingleton() = default;

  private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace twofold
