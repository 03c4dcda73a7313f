#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/ProcessReset.h"

namespace twofold {

// Base of a plain (non-scene) process-wide object T: the first GetInstance makes it,
// OnDestroyed forgets it and the next GetInstance makes a fresh one. T keeps its constructor
// private and befriends LazySingleton<T>. Main thread only.
template <class T>
class LazySingleton {
  public:
    static T* GetInstance() {
        (void)&processReset;  // puts the registration below into every program that uses T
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
    // Every singleton is forgotten by the process reset; no class of its own needs a line.
    static inline const engine::ProcessReset::Registrar processReset{
        typeid(T).name(), engine::ResetPhase::Singletons, &LazySingleton::OnDestroyed};
};

}  // namespace twofold
