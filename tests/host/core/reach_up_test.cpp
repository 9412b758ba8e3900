// The two ways a lower layer reaches something a higher one registered: a weak interface
// handle, and the one current provider of an interface.
#include <gtest/gtest.h>

#include "host/core/engine_fixture.hpp"
#include "host/core/interface_handle.hpp"
#include "host/core/provided.hpp"

namespace hs::test {
namespace {

class IGreeter : public Provided<IGreeter> {
 public:
  virtual int Greet() const = 0;

 protected:
  ~IGreeter() = default;
};

class Greeter : public Component, public IGreeter {
 public:
  explicit Greeter(int value) : _value(value) {}
  void Awake() override { Provide(); }
  int Greet() const override { return _value; }

 private:
  int _value;
};

TEST_F(EngineTest, AnInterfaceHandleGoesNullWhenItsComponentIsDestroyed) {
  SceneObject& o = engine.CreateObject("greeter");
  Greeter& g = o.AddComponent<Greeter>(7);
  const InterfaceHandle<IGreeter> handle = InterfaceHandle<IGreeter>::Of(&g);
  ASSERT_NE(handle.Get(), nullptr);
  EXPECT_EQ(handle.Get()->Greet(), 7);
  o.Destroy();
  EXPECT_EQ(handle.Get(), nullptr);  // stale from the request on, before the frame ends
  runner.Step();
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(InterfaceHandle<IGreeter>().Get(), nullptr);
}

TEST_F(EngineTest, TheLatestProviderIsCurrentAndIsWithdrawnWhenDestroyed) {
  EXPECT_EQ(IGreeter::Current(), nullptr);
  SceneObject& first = engine.CreateObject("first");
  first.AddComponent<Greeter>(1);
  ASSERT_NE(IGreeter::Current(), nullptr);
  EXPECT_EQ(IGreeter::Current()->Greet(), 1);

  SceneObject& second = engine.CreateObject("second");
  second.AddComponent<Greeter>(2);
  EXPECT_EQ(IGreeter::Current()->Greet(), 2);

  first.Destroy();
  runner.Step();  // the earlier provider going away leaves the current one alone
  ASSERT_NE(IGreeter::Current(), nullptr);
  EXPECT_EQ(IGreeter::Current()->Greet(), 2);

  second.Destroy();
  runner.Step();
  EXPECT_EQ(IGreeter::Current(), nullptr);
}

}  // namespace
}  // namespace hs::test
