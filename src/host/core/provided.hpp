#pragma once
// One provider of an interface at a time, for code that must reach a layer above it: the lower
// layer declares the interface I (deriving from Provided<I>) and calls I::Current(); the higher
// layer implements I and calls Provide() (a registered singleton typically does it in Awake).
// A provider is withdrawn when it is destroyed; a later Provide() replaces an earlier one.
//
//   class IBulletPool : public Provided<IBulletPool> { ... };   // player
//   class PoolController : ..., public IBulletPool { void Awake() override { Provide(); } };
//   if (IBulletPool* pool = IBulletPool::Current()) pool->TakeBullet();

namespace hs {

template <class I>
class Provided {
 public:
  static I* Current() { return _current != nullptr ? static_cast<I*>(_current) : nullptr; }

 protected:
  Provided() = default;
  ~Provided() {
    if (_current == this) _current = nullptr;
  }
  Provided(const Provided&) = delete;
  Provided& operator=(const Provided&) = delete;
  void Provide() { _current = this; }

 private:
  static inline Provided* _current = nullptr;
};

}  // namespace hs
