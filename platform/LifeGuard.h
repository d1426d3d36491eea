// Lets a member function that raises an event learn whether the handler destroyed its object, so it
// touches nothing of it afterwards. No allocation: each watch lives on the stack of one call.
#pragma once

namespace platform {

class LifeGuard {
public:
  class Watch;

  LifeGuard() = default;
  ~LifeGuard();
  LifeGuard(const LifeGuard &) = delete;
  LifeGuard &operator=(const LifeGuard &) = delete;

private:
  Watch *fTop = nullptr;
};

// Watches strictly nest (one thread, calls inside calls); the innermost is on top.
class LifeGuard::Watch {
public:
  // The guard holds the watch only while the watch's call runs.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
  explicit Watch(LifeGuard &Guard) : fGuard(&Guard), fPrevious(Guard.fTop) { Guard.fTop = this; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  ~Watch() {
    if (!fDead)
      fGuard->fTop = fPrevious;
  }
  Watch(const Watch &) = delete;
  Watch &operator=(const Watch &) = delete;

  // The object went while this call was raising an event.
  bool Dead() const { return fDead; }

private:
  friend class LifeGuard;
  LifeGuard *fGuard;
  Watch *fPrevious;
  bool fDead = false;
};

inline LifeGuard::~LifeGuard() {
  for (Watch *w = fTop; w; w = w->fPrevious)
    w->fDead = true;
}

} // namespace platform
