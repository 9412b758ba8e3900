#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/core/engine_fixture.hpp"
#include "host/physics/box_collider_2d.hpp"
#include "host/physics/circle_collider_2d.hpp"
#include "host/physics/physics_2d.hpp"

namespace hs::test {
namespace {

// Journals "<object>.<Enter|Stay|Exit>(<other object>)".
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& journal) : _journal(journal) {}
  void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }

 private:
  void Note(const char* what, Collider2D& other) {
    _journal.push_back(Object().Name() + "." + what + "(" + other.Object().Name() + ")");
  }
  std::vector<std::string>& _journal;
};

class TriggerTest : public EngineTest {
 protected:
  Physics2D physics{engine};

  SceneObject& Box(std::string name, Vector3 at, bool trigger, SceneObject* parent = nullptr) {
    SceneObject& o = engine.CreateObject(std::move(name), parent);
    o.SetPosition(at);
    o.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {1, 1}, .isTrigger = trigger});
    o.AddComponent<ContactLog>(journal);
    return o;
  }
  SceneObject& Circle(std::string name, Vector3 at, float radius, bool trigger) {
    SceneObject& o = engine.CreateObject(std::move(name));
    o.SetPosition(at);
    o.AddComponent<CircleCollider2D>(
        CircleCollider2D::Settings{.radius = radius, .isTrigger = trigger});
    o.AddComponent<ContactLog>(journal);
    return o;
  }
};

TEST_F(TriggerTest, EnterOnceThenStayEveryFrameThenExitOnSeparationAndEnterAgain) {
  SceneObject& a = Box("a", {0, 0}, true);
  SceneObject& b = Box("b", {5, 0}, false);
  runner.Step();
  EXPECT_TRUE(Take().empty());
  b.SetPosition({0.5f, 0});
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Enter(b)", "b.Enter(a)"}));
  runner.Step();
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Stay(b)", "b.Stay(a)", "a.Stay(b)", "b.Stay(a)"}));
  b.SetPosition({1.5f, 0});  // edges 0.5 apart
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Exit(b)", "b.Exit(a)"}));
  runner.Step();
  EXPECT_TRUE(Take().empty());
  b.SetPosition({-0.9f, 0.9f});
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Enter(b)", "b.Enter(a)"}));
  (void)a;
}

TEST_F(TriggerTest, DeactivationEndsTheContactForThePartnerAndReactivationBeginsItAgain) {
  Box("a", {0, 0}, true);
  SceneObject& b = Box("b", {0.2f, 0}, false);
  runner.Step();
  Take();
  b.SetActive(false);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Exit(b)"}));  // b's components are inactive and hear nothing
  b.SetActive(true);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Enter(b)", "b.Enter(a)"}));
}

TEST_F(TriggerTest, EnablingAColliderWhileOverlappingBeginsAContact) {
  SceneObject& a = Box("a", {0, 0}, true);
  Box("b", {0.2f, 0}, false);
  auto* collider = a.GetComponent<Collider2D>();
  collider->SetEnabled(false);
  runner.Step();
  EXPECT_TRUE(Take().empty());
  collider->SetEnabled(true);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Enter(b)", "b.Enter(a)"}));
  // Off and on again between two passes: the contact ends and begins afresh.
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Exit(b)", "b.Exit(a)", "a.Enter(b)", "b.Enter(a)"}));
  // Disabled: the collider's own object is still active, so both sides hear the exit.
  collider->SetEnabled(false);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Exit(b)", "b.Exit(a)"}));
}

// Switched off and on after a pass, by an Update or by one of the pass's own callbacks: the
// next pass ends the contact and begins it afresh, and the one after only stays.
TEST_F(TriggerTest, AColliderSwitchedOffAndOnAfterAPassBeginsAfreshOnceInTheNext) {
  SceneObject& a = Box("a", {0, 0}, true);
  SceneObject& b = Box("b", {0.2f, 0}, false);
  auto* collider = a.GetComponent<Collider2D>();
  Recorder& updater = AddRecorder(b, "updater");
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"updater.Awake", "updater.OnEnable", "updater.Start", "a.Enter(b)",
                           "b.Enter(a)", "updater.Update"}));
  // The toggling frame only stays; the next pass begins afresh, the one after only stays.
  auto expectOneRestart = [&] {
    runner.Step();
    EXPECT_EQ(Take(), (Lines{"a.Stay(b)", "b.Stay(a)", "updater.Update"}));
    runner.Step();
    EXPECT_EQ(Take(), (Lines{"a.Exit(b)", "b.Exit(a)", "a.Enter(b)", "b.Enter(a)",
                             "updater.Update"}));
    runner.Step();
    EXPECT_EQ(Take(), (Lines{"a.Stay(b)", "b.Stay(a)", "updater.Update"}));
  };
  updater.onUpdate = [&] {
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    updater.onUpdate = nullptr;
  };
  expectOneRestart();

  struct Toggle : Component {
    Collider2D* collider = nullptr;
    bool armed = true;
    void OnTriggerStay2D(Collider2D& /*other*/) override {
      if (!std::exchange(armed, false)) return;
      collider->SetEnabled(false);
      collider->SetEnabled(true);
    }
  };
  b.AddComponent<Toggle>().collider = collider;
  expectOneRestart();
}

TEST_F(TriggerTest, DestroyingASideDeliversTheExitToItsPartnerAtTheEndOfTheFrame) {
  SceneObject& a = Box("a", {0, 0}, true);
  Box("b", {0.2f, 0}, false);
  runner.Step();
  Take();
  a.Destroy();
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"b.Exit(a)"}));
  EXPECT_EQ(physics.ContactCount(), 0);
  runner.Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, TeleportingIntoAnOverlapBeginsAContact) {
  Box("a", {0, 0}, true);
  SceneObject& b = Box("b", {-100, 0}, false);
  runner.Step();
  b.SetPosition({0, 0.3f});
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Enter(b)", "b.Enter(a)"}));
}

// An actor is the object that carries a body (a solid collider); a collider without one up its
// chain is an actor of its own. Two actors under one parent without a body meet.
TEST_F(TriggerTest, CollidersOfOneActorNeverTouchButActorsUnderOneParentDo) {
  SceneObject& world = engine.CreateObject("world");
  SceneObject& z1 = Box("z1", {0, 0}, false, &world);
  Box("w1", {0.5f, 0}, true, &z1);  // reaches its own body and the next zombie's
  Box("z2", {1.2f, 0}, false, &world);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"w1.Enter(z2)", "z2.Enter(w1)"}));
  // A sword on a rig under the player: the nearest body up the chain owns it.
  SceneObject& player = Box("player", {0, 10}, false);
  SceneObject& rig = engine.CreateObject("rig", &player);
  Box("sword", {0.3f, 10}, true, &rig);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"w1.Stay(z2)", "z2.Stay(w1)"}));
}

// Who owns a collider follows the bodies and the hierarchy from one pass to the next. A body
// counts until it is freed, at the end of the frame that destroys it.
TEST_F(TriggerTest, ACollidersActorFollowsBodiesAndParents) {
  SceneObject& ship = engine.CreateObject("ship");
  SceneObject& hook = Box("hook", {0, 0}, true, &ship);
  SceneObject& net = Box("net", {0.3f, 0}, true, &ship);
  runner.Step();
  ASSERT_EQ(Take(), (Lines{"hook.Enter(net)", "net.Enter(hook)"}));
  BoxCollider2D* hull = nullptr;
  SceneObject* crew = nullptr;
  struct Change {
    const char* name;
    std::function<void()> change;
    Lines heard;  // in the next pass
  };
  const Change changes[] = {
      {"the ship gets a body far away: one actor",
       [&] { hull = &ship.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.offset = {50, 0}}); },
       {"hook.Exit(net)", "net.Exit(hook)"}},
      {"its body turns trigger: two actors again", [&] { hull->SetIsTrigger(true); },
       {"hook.Enter(net)", "net.Enter(hook)"}},
      {"solid again", [&] { hull->SetIsTrigger(false); }, {"hook.Exit(net)", "net.Exit(hook)"}},
      {"the net leaves the ship", [&] { net.SetParent(nullptr); },
       {"hook.Enter(net)", "net.Enter(hook)"}},
      {"the net joins a crewman who carries a body",
       [&] {
         crew = &Box("crew", {0.3f, 0}, false);
         net.SetParent(crew);
       },
       {"hook.Stay(net)", "net.Stay(hook)", "hook.Enter(crew)", "crew.Enter(hook)"}},
      {"the hook joins the crewman too", [&] { hook.SetParent(crew); },
       {"hook.Exit(net)", "net.Exit(hook)", "hook.Exit(crew)", "crew.Exit(hook)"}},
      {"the crewman's body is freed",
       [&] {
         engine.Destroy(*crew->GetComponent<BoxCollider2D>());
         runner.Step();
       },
       {"hook.Enter(net)", "net.Enter(hook)"}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.change();
    runner.Step();
    EXPECT_EQ(Take(), change.heard);
  }
}

TEST_F(TriggerTest, TwoSolidCollidersMakeNoContact) {
  Box("a", {0, 0}, false);
  Box("b", {0.1f, 0}, false);
  runner.Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(physics.ContactCount(), 0);
}

TEST_F(TriggerTest, LayerMatrixFiltersPairsBothWays) {
  SceneObject& shredder = Box("shredder", {0, 0}, true);
  SceneObject& coin = Box("coin", {0.2f, 0}, false);
  SceneObject& tile = Box("tile", {-0.2f, 0}, false);
  shredder.SetLayer(8);
  coin.SetLayer(9);
  tile.SetLayer(10);
  physics.IgnoreLayerCollision(9, 8);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(8, 9));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(8, 10));
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"shredder.Enter(tile)", "tile.Enter(shredder)"}));
  // Moving an object to an ignored layer ends its contact.
  tile.SetLayer(9);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"shredder.Exit(tile)", "tile.Exit(shredder)"}));
  physics.IgnoreLayerCollision(8, 9, false);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"shredder.Enter(coin)", "coin.Enter(shredder)", "shredder.Enter(tile)",
                           "tile.Enter(shredder)"}));
  physics.IgnoreLayerCollision(40, 1);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.back().text.find("layers are 0 to 31"), std::string::npos);
}

// Returns its object to a pool on the first contact, like a coin being picked up.
class DeactivateOnEnter : public Component {
 public:
  explicit DeactivateOnEnter(std::vector<std::string>& journal) : _journal(journal) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    _journal.push_back(Object().Name() + ".Picked(" + other.Object().Name() + ")");
    Object().SetActive(false);
  }

 private:
  std::vector<std::string>& _journal;
};

TEST_F(TriggerTest, ACallbackThatDeactivatesItsObjectStopsFurtherCallbacksToIt) {
  SceneObject& coin = engine.CreateObject("coin");
  coin.AddComponent<CircleCollider2D>(CircleCollider2D::Settings{.radius = 0.3f, .isTrigger = true});
  coin.AddComponent<DeactivateOnEnter>(journal);
  coin.AddComponent<ContactLog>(journal);  // after the pick-up: never called
  Box("player", {0.1f, 0}, false);
  Box("zombie", {-0.1f, 0}, false);  // a later pair with the coin: skipped, never begun
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"coin.Picked(player)", "player.Enter(coin)"}));
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"player.Exit(coin)"}));
}

class ThrowOnEnter : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& /*other*/) override { throw std::runtime_error("boom"); }
};

TEST_F(TriggerTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
  SceneObject& a = Box("a", {0, 0}, true);
  a.AddComponent<ThrowOnEnter>();
  a.AddComponent<ContactLog>(journal);  // after the thrower on the same object
  Box("b", {0.2f, 0}, false);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Enter(b)", "a.Enter(b)", "b.Enter(a)"}));
  bool logged = false;
  for (const auto& line : log.lines) logged = logged || line.kind == LogKind::Exception;
  EXPECT_TRUE(logged);
}

TEST_F(TriggerTest, ShapesFollowScaleOffsetAndTurn) {
  // A circle scaled by 2 reaches 1 unit out.
  SceneObject& c = Circle("circle", {0, 0}, 0.5f, true);
  c.SetLocalScale({2, 2, 1});
  SceneObject& probe = Box("probe", {1.4f, 0}, false);  // left edge at 0.9
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"circle.Enter(probe)", "probe.Enter(circle)"}));
  // A mirrored object carries its offset to the other side.
  SceneObject& sword = engine.CreateObject("sword");
  auto& box = sword.AddComponent<BoxCollider2D>(
      BoxCollider2D::Settings{.offset = {3, 0}, .size = {1, 1}, .isTrigger = true});
  sword.SetPosition({0, 10});
  sword.SetLocalScale({-1, 1, 1});
  Vector2 min;
  Vector2 max;
  box.WorldBounds(min, max);
  EXPECT_FLOAT_EQ(min.x, -3.5f);
  EXPECT_FLOAT_EQ(max.x, -2.5f);
  // A long thin box turned 45 degrees misses a point its unturned bounds would cover.
  const auto thin = ColliderShape2D::Box({0, 0}, {2, 0.1f}, 45);
  EXPECT_FALSE(ColliderShape2D::Overlap(thin, ColliderShape2D::Circle({1.5f, -1.5f}, 0.2f)));
  EXPECT_TRUE(ColliderShape2D::Overlap(thin, ColliderShape2D::Circle({1.2f, 1.2f}, 0.2f)));
  EXPECT_FALSE(ColliderShape2D::Overlap(thin, ColliderShape2D::Box({1.5f, -1.5f}, {0.3f, 0.3f}, 0)));
  (void)probe;
}

TEST_F(TriggerTest, ShapesThatOnlyTouchDoNotOverlap) {
  const auto a = ColliderShape2D::Box({0, 0}, {0.5f, 0.5f}, 0);
  EXPECT_FALSE(ColliderShape2D::Overlap(a, ColliderShape2D::Box({1, 0}, {0.5f, 0.5f}, 0)));
  EXPECT_FALSE(ColliderShape2D::Overlap(a, ColliderShape2D::Circle({1, 0}, 0.5f)));
  EXPECT_FALSE(ColliderShape2D::Overlap(ColliderShape2D::Circle({0, 0}, 0.5f),
                                        ColliderShape2D::Circle({1, 0}, 0.5f)));
  EXPECT_TRUE(ColliderShape2D::Overlap(a, ColliderShape2D::Circle({0.99f, 0}, 0.5f)));
}

TEST_F(TriggerTest, ManyCollidersFindTheSamePairsAsBruteForce) {
  // A grid of triggers and solids whose neighbours overlap; the sweep must find each pair once.
  std::vector<Collider2D*> colliders;
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) {
      SceneObject& o = engine.CreateObject("o");
      o.SetPosition({i * 0.9f, j * 0.9f + (i % 3) * 0.05f});
      colliders.push_back(&o.AddComponent<BoxCollider2D>(
          BoxCollider2D::Settings{.size = {1, 1}, .isTrigger = (i + j) % 2 == 0}));
    }
  }
  runner.Step();
  int expected = 0;
  for (std::size_t p = 0; p < colliders.size(); ++p) {
    for (std::size_t q = p + 1; q < colliders.size(); ++q) {
      if (!colliders[p]->IsTrigger() && !colliders[q]->IsTrigger()) continue;
      const bool overlap =
          ColliderShape2D::Overlap(colliders[p]->WorldShape(), colliders[q]->WorldShape());
      EXPECT_EQ(physics.IsTouching(*colliders[p], *colliders[q]), overlap);
      expected += overlap ? 1 : 0;
    }
  }
  EXPECT_EQ(physics.ContactCount(), expected);
  EXPECT_GT(expected, 100);
}

// The shape a collider's own hierarchy walk gives matches the object's transform calls, for a
// turned, scaled and nested chain and for one deeper than the walk's own limit.
TEST_F(TriggerTest, ShapesLandWhereTheObjectsTransformPutsThem) {
  for (const int depth : {1, 3, 20}) {
    SCOPED_TRACE(depth);
    SceneObject* parent = nullptr;
    for (int level = 0; level < depth; ++level) {
      SceneObject& o = engine.CreateObject("level", parent);
      o.SetLocalPosition({0.3f * static_cast<float>(level), -0.2f, 0.0f});
      o.SetLocalScale({level % 2 == 0 ? 1.1f : -0.9f, 1.05f, 1.0f});
      if (level % 3 == 1) o.SetLocalEulerAngles({0, 0, 17.0f});
      parent = &o;
    }
    auto& box = parent->AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = {0.5f, -0.25f}, .size = {1.5f, 0.5f}});
    auto& circle = parent->AddComponent<CircleCollider2D>(
        CircleCollider2D::Settings{.offset = {-0.5f, 0.25f}, .radius = 0.4f});
    const Vector3 scale = parent->LossyScale();
    const ColliderShape2D boxShape = box.WorldShape();
    const ColliderShape2D expectedBox = ColliderShape2D::Box(
        parent->TransformPoint(Vector3(box.Offset())).XY(),
        {1.5f * scale.x * 0.5f, 0.5f * scale.y * 0.5f}, parent->EulerAngles().z);
    const ColliderShape2D circleShape = circle.WorldShape();
    const ColliderShape2D expectedCircle = ColliderShape2D::Circle(
        parent->TransformPoint(Vector3(circle.Offset())).XY(),
        0.4f * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    for (const auto& [got, want] : {std::pair{boxShape, expectedBox},
                                    std::pair{circleShape, expectedCircle}}) {
      EXPECT_FLOAT_EQ(got.center.x, want.center.x);
      EXPECT_FLOAT_EQ(got.center.y, want.center.y);
      EXPECT_FLOAT_EQ(got.boundsMin.x, want.boundsMin.x);
      EXPECT_FLOAT_EQ(got.boundsMax.y, want.boundsMax.y);
      EXPECT_FLOAT_EQ(got.cosAngle, want.cosAngle);
      EXPECT_FLOAT_EQ(got.sinAngle, want.sinAngle);
      EXPECT_FLOAT_EQ(got.radius, want.radius);
    }
  }
}

// The sweep keeps the last pass's order; a small drift and a full shuffle both still find
// exactly the overlapping pairs.
TEST_F(TriggerTest, PairsStayExactWhenCollidersDriftOrAreShuffled) {
  std::vector<SceneObject*> objects;
  std::vector<Collider2D*> colliders;
  for (int i = 0; i < 60; ++i) {
    SceneObject& o = engine.CreateObject("o");
    o.SetPosition({static_cast<float>(i) * 0.7f, static_cast<float>(i % 4) * 0.6f});
    objects.push_back(&o);
    colliders.push_back(&o.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.size = {1, 1}, .isTrigger = i % 3 != 0}));
  }
  auto expectBruteForce = [&] {
    int expected = 0;
    for (std::size_t p = 0; p < colliders.size(); ++p) {
      for (std::size_t q = p + 1; q < colliders.size(); ++q) {
        if (!colliders[p]->IsTrigger() && !colliders[q]->IsTrigger()) continue;
        const bool overlap =
            ColliderShape2D::Overlap(colliders[p]->WorldShape(), colliders[q]->WorldShape());
        EXPECT_EQ(physics.IsTouching(*colliders[p], *colliders[q]), overlap) << p << " " << q;
        expected += overlap ? 1 : 0;
      }
    }
    EXPECT_EQ(physics.ContactCount(), expected);
    return expected;
  };
  runner.Step();
  EXPECT_GT(expectBruteForce(), 20);
  for (std::size_t i = 0; i < objects.size(); i += 2) objects[i]->Translate({0.8f, 0.0f, 0.0f});
  runner.Step();
  expectBruteForce();
  for (std::size_t i = 0; i < objects.size(); ++i) {  // reversed along x
    objects[i]->SetPosition({static_cast<float>(objects.size() - i) * 0.35f,
                             static_cast<float>(i % 5) * 0.5f});
  }
  runner.Step();
  EXPECT_GT(expectBruteForce(), 20);
}

// Pairs are created so that pair order (creation) runs against the sweep's order (x).
TEST_F(TriggerTest, ExitsComeFirstThenEntersAndStaysInPairOrderWhereverThePairsLie) {
  SceneObject& p1 = Box("p1", {30, 0}, true);
  SceneObject& q1 = Box("q1", {30.5f, 0}, false);
  Box("p2", {20, 0}, true);
  Box("q2", {20.5f, 0}, false);
  Box("p3", {10, 0}, true);
  SceneObject& q3 = Box("q3", {10.5f, 0}, false);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"p1.Enter(q1)", "q1.Enter(p1)", "p2.Enter(q2)", "q2.Enter(p2)",
                           "p3.Enter(q3)", "q3.Enter(p3)"}));
  q3.SetPosition({-50, 0});
  q1.SetPosition({9.5f, 0});  // leaves p1 for p3
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"p1.Exit(q1)", "q1.Exit(p1)", "p3.Exit(q3)", "q3.Exit(p3)",
                           "q1.Enter(p3)", "p3.Enter(q1)", "p2.Stay(q2)", "q2.Stay(p2)"}));
  (void)p1;
}

// Destroyed after the contact pass (here by a late stage), so the exits come at its teardown.
TEST_F(TriggerTest, AColliderDestroyedAfterThePassEndsItsContactsInPairOrderAtTeardown) {
  Box("b", {-0.6f, 0}, false);
  Box("a", {0, 0}, false);
  Box("c", {0.6f, 0}, false);
  SceneObject& wide = engine.CreateObject("wide");
  wide.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {3, 1}, .isTrigger = true});
  bool destroy = false;
  const StageId stage = engine.AddStage(FramePhase::Late, [&](Engine&) {
    if (destroy) wide.Destroy();
  });
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"b.Enter(wide)", "a.Enter(wide)", "c.Enter(wide)"}));
  destroy = true;
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"b.Stay(wide)", "a.Stay(wide)", "c.Stay(wide)", "b.Exit(wide)",
                           "a.Exit(wide)", "c.Exit(wide)"}));
  EXPECT_EQ(physics.ContactCount(), 0);
  engine.RemoveStage(stage);
}

// Objects whose components do not handle Stay cost no call while they touch; a listener added
// later hears the contact from the next pass on.
TEST_F(TriggerTest, AStayListenerAddedToAQuietContactHearsItFromTheNextPass) {
  SceneObject& a = engine.CreateObject("a");
  a.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.isTrigger = true});
  SceneObject& b = engine.CreateObject("b");
  b.SetPosition({0.5f, 0});
  b.AddComponent<BoxCollider2D>();
  for (int i = 0; i < 3; ++i) runner.Step();
  EXPECT_TRUE(physics.IsTouching(*a.GetComponent<Collider2D>(), *b.GetComponent<Collider2D>()));
  b.AddComponent<ContactLog>(journal);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"b.Stay(a)"}));
  b.SetPosition({5, 0});
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"b.Exit(a)"}));
}

// Adds a contact journal to another object when its own contact begins.
class AddLogOnEnter : public Component {
 public:
  AddLogOnEnter(SceneObject& target, std::vector<std::string>& journal)
      : _target(target), _journal(journal) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    _journal.push_back(Object().Name() + ".Enter(" + other.Object().Name() + ")");
    _target.AddComponent<ContactLog>(_journal);
  }

 private:
  SceneObject& _target;
  std::vector<std::string>& _journal;
};

TEST_F(TriggerTest, AListenerAddedDuringDeliveryHearsTheQuietContactsStillToComeInThatPass) {
  SceneObject& adder = engine.CreateObject("adder");  // the lowest serial: its pairs come first
  adder.SetPosition({-20, 0});
  adder.AddComponent<BoxCollider2D>();
  SceneObject& a = engine.CreateObject("a");
  a.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.isTrigger = true});
  SceneObject& b = engine.CreateObject("b");
  b.SetPosition({0.5f, 0});
  b.AddComponent<BoxCollider2D>();
  adder.AddComponent<AddLogOnEnter>(b, journal);
  for (int i = 0; i < 3; ++i) runner.Step();  // a-b touches quietly
  adder.SetPosition({-0.5f, 0});  // meets the trigger a only
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"adder.Enter(a)", "b.Stay(a)"}));
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"b.Stay(a)"}));
  (void)a;
}

// The shortcut for two unturned boxes gives Overlap's answer bit for bit, on a grid of sizes
// and places that puts many pairs exactly edge to edge or a rounding step apart.
TEST(ColliderShape2D, LevelBoxesOverlapAgreesWithTheGeneralTest) {
  int overlapping = 0;
  int touching = 0;
  for (int i = 0; i < 40000; ++i) {
    const auto at = [&](int k) { return static_cast<float>((i * k) % 23) * 0.1f - 1.1f; };
    const auto size = [&](int k) { return static_cast<float>((i * k) % 7) * 0.15f; };
    const auto a = ColliderShape2D::Box({at(7), at(13)}, {size(3), size(5)}, 0.0f);
    const auto b = ColliderShape2D::Box({at(11) + 0.3f, at(17) - 0.2f}, {size(11), size(13)}, 0.0f);
    ASSERT_TRUE(a.IsLevelBox());
    const bool general = ColliderShape2D::Overlap(a, b);
    ASSERT_EQ(ColliderShape2D::LevelBoxesOverlap(a, b), general) << i;
    ASSERT_EQ(ColliderShape2D::LevelBoxesOverlap(b, a), ColliderShape2D::Overlap(b, a)) << i;
    overlapping += general ? 1 : 0;
    touching += (a.boundsMax.x == b.boundsMin.x || a.boundsMin.x == b.boundsMax.x) ? 1 : 0;
  }
  EXPECT_GT(overlapping, 1000);
  EXPECT_GT(touching, 100);
  EXPECT_FALSE(ColliderShape2D::Box({0, 0}, {1, 1}, 30.0f).IsLevelBox());
  EXPECT_FALSE(ColliderShape2D::Circle({0, 0}, 1).IsLevelBox());
}

// A crowd that keeps touching while its members overtake each other along x: every pair only
// stays, however the sweep's order changes.
TEST_F(TriggerTest, PairsThatSwapPlacesWhileTouchingOnlyStay) {
  std::vector<SceneObject*> crowd;
  for (int i = 0; i < 16; ++i) {
    SceneObject& o = engine.CreateObject("o" + std::to_string(i));
    o.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = i % 2 == 0});
    o.AddComponent<ContactLog>(journal);
    crowd.push_back(&o);
  }
  auto jitter = [&](int frame) {
    for (int i = 0; i < 16; ++i) {
      const int k = (i * 7 + frame * 5) % 16;
      crowd[static_cast<std::size_t>(i)]->SetPosition(
          {static_cast<float>(k) * 0.04f, static_cast<float>((k * 3) % 16) * 0.03f, 0.0f});
    }
  };
  jitter(0);
  runner.Step();
  const int pairs = physics.ContactCount();
  EXPECT_EQ(pairs, 16 * 15 / 2 - 8 * 7 / 2);  // every pair but solid with solid
  EXPECT_EQ(Take().size(), static_cast<std::size_t>(2 * pairs));
  for (int frame = 1; frame < 6; ++frame) {
    jitter(frame);
    runner.Step();
    const Lines lines = Take();
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(2 * pairs)) << frame;
    for (const std::string& line : lines) {
      ASSERT_NE(line.find(".Stay("), std::string::npos) << line << " in frame " << frame;
    }
  }
}

// Every change that moves a shape (its own sizes, or any placement up its chain) shows in the
// very next pass.
TEST_F(TriggerTest, EveryChangeOfSizeOrPlacementReachesTheNextPass) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& holder, SceneObject& child)> change;
  };
  const Case cases[] = {
      {"box size", [](SceneObject&, SceneObject& c) { c.GetComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f}); }},
      {"offset", [](SceneObject&, SceneObject& c) { c.GetComponent<Collider2D>()->SetOffset({5, 0}); }},
      {"circle radius", [](SceneObject&, SceneObject& c) { c.GetComponent<CircleCollider2D>()->SetRadius(0.05f); }},
      {"parent moved", [](SceneObject& h, SceneObject&) { h.SetPosition({4, 0}); }},
      {"parent scaled", [](SceneObject& h, SceneObject&) { h.SetLocalScale({0.1f, 0.1f, 1}); }},
      {"parent turned", [](SceneObject& h, SceneObject&) { h.SetLocalEulerAngles({0, 0, 90}); }},
      {"moved to another parent", [this](SceneObject&, SceneObject& c) {
         c.SetParent(&engine.CreateObject("far away"), false);
         c.Parent()->SetPosition({-6, 0});
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SceneObject& target = Box("target", {1.2f, 0}, false);  // from 0.7 to 1.7
    SceneObject& holder = engine.CreateObject("holder");
    SceneObject& child = holder.CreateChild("child");
    child.SetLocalPosition({0.3f, 0});
    Collider2D* collider = nullptr;
    if (std::string(test.name) == "circle radius") {
      collider = &child.AddComponent<CircleCollider2D>(
          CircleCollider2D::Settings{.radius = 0.5f, .isTrigger = true});
    } else {
      collider = &child.AddComponent<BoxCollider2D>(
          BoxCollider2D::Settings{.size = {1, 1}, .isTrigger = true});
    }
    Collider2D& other = *target.GetComponent<Collider2D>();
    runner.Step();
    runner.Step();
    ASSERT_TRUE(physics.IsTouching(*collider, other));
    test.change(holder, child);
    runner.Step();
    EXPECT_FALSE(physics.IsTouching(*collider, other));
    EXPECT_FALSE(ColliderShape2D::Overlap(collider->WorldShape(), other.WorldShape()));
    target.Destroy();
    holder.Destroy();
    runner.Step();
    Take();
  }
}

// Keeps the pairs its object is in, from its callbacks: an enter of a pair it is already in, or
// an exit of one it is not in, is a fault.
class PairTracker : public Component {
 public:
  PairTracker(std::set<std::pair<const Collider2D*, const Collider2D*>>& pairs, int& faults)
      : _pairs(pairs), _faults(faults) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    ++enters;
    if (!_pairs.insert({GetComponent<Collider2D>(), &other}).second) ++_faults;
  }
  void OnTriggerExit2D(Collider2D& other) override {
    if (_pairs.erase({GetComponent<Collider2D>(), &other}) != 1) ++_faults;
  }

  int enters = 0;

 private:
  std::set<std::pair<const Collider2D*, const Collider2D*>>& _pairs;
  int& _faults;
};

// Counts the stays its object hears.
class StayCounter : public Component {
 public:
  void OnTriggerStay2D(Collider2D& /*other*/) override { ++stays; }
  int stays = 0;
};

// The object that carries the nearest body (a solid collider) from the collider's own object
// up, else the collider's own object, worked out afresh.
const SceneObject& ActorOf(const Collider2D& collider) {
  for (const SceneObject* o = &collider.Object(); o != nullptr; o = o->Parent()) {
    std::vector<Collider2D*> carried;
    o->GetComponents(carried);
    for (const Collider2D* c : carried) {
      if (!c->IsTrigger()) return *o;
    }
  }
  return collider.Object();
}

// A crowd that mostly stands still while a few of its members move, resize, change layer or
// trigger flag, switch off and on, change parent (some parents carry a body, which may turn
// trigger), and the layer matrix changes: the pairs of those that stood still are carried over,
// and after every pass the contacts and the callbacks agree with a test of every pair.
TEST_F(TriggerTest, AMostlyStillCrowdKeepsExactPairsWhileAFewChange) {
  std::mt19937 random(20261223);
  auto uniform = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  std::set<std::pair<const Collider2D*, const Collider2D*>> heard;
  int faults = 0;
  std::vector<SceneObject*> holders;
  std::vector<SceneObject*> objects;
  std::vector<Collider2D*> colliders;
  std::vector<PairTracker*> trackers;
  std::vector<Collider2D*> hulls;  // the bodies of the first two holders, far off the crowd and
                                   // each other
  for (int i = 0; i < 4; ++i) {
    holders.push_back(&engine.CreateObject("holder"));
    holders.back()->SetPosition({uniform(-1, 1), uniform(-1, 1)});
    if (i < 2) {
      hulls.push_back(&holders.back()->AddComponent<BoxCollider2D>(
          BoxCollider2D::Settings{.offset = {100.0f + 50.0f * static_cast<float>(i), 100}}));
    }
  }
  for (int i = 0; i < 70; ++i) {
    SceneObject* parent = i % 5 == 0 ? holders[static_cast<std::size_t>(i) % 4] : nullptr;
    SceneObject& o = engine.CreateObject("o", parent);
    o.SetPosition({uniform(-2, 2), uniform(-1.5f, 1.5f)});
    o.SetLayer(i % 3);
    const bool trigger = i % 2 == 0;
    if (i % 4 == 3) {
      colliders.push_back(&o.AddComponent<CircleCollider2D>(
          CircleCollider2D::Settings{.radius = uniform(0.2f, 0.6f), .isTrigger = trigger}));
    } else {
      colliders.push_back(&o.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{
          .size = {uniform(0.3f, 1.2f), uniform(0.3f, 1.2f)}, .isTrigger = trigger}));
    }
    trackers.push_back(&o.AddComponent<PairTracker>(heard, faults));
    if (i % 7 == 0) o.AddComponent<StayCounter>();
    objects.push_back(&o);
  }
  auto expectExact = [&](int round) {
    std::set<std::pair<const Collider2D*, const Collider2D*>> expected;
    for (std::size_t p = 0; p < colliders.size(); ++p) {
      for (std::size_t q = p + 1; q < colliders.size(); ++q) {
        const Collider2D& a = *colliders[p];
        const Collider2D& b = *colliders[q];
        const bool counts = a.IsActiveAndEnabled() && b.IsActiveAndEnabled() &&
                            (a.IsTrigger() || b.IsTrigger()) &&
                            &ActorOf(a) != &ActorOf(b) &&
                            !physics.GetIgnoreLayerCollision(a.Object().Layer(), b.Object().Layer()) &&
                            ColliderShape2D::Overlap(a.WorldShape(), b.WorldShape());
        ASSERT_EQ(physics.IsTouching(a, b), counts) << "round " << round << ": " << p << "-" << q;
        if (counts) {
          expected.insert({&a, &b});
          expected.insert({&b, &a});
        }
      }
    }
    EXPECT_EQ(physics.ContactCount() * 2, static_cast<int>(expected.size())) << round;
    EXPECT_EQ(heard, expected) << "round " << round;
    EXPECT_EQ(faults, 0) << "round " << round;
  };
  runner.Step();
  expectExact(0);
  ASSERT_GT(physics.ContactCount(), 100);
  for (int round = 1; round <= 120; ++round) {
    std::vector<std::size_t> restarted;
    for (PairTracker* t : trackers) t->enters = 0;
    for (SceneObject* o : objects) {
      if (auto* counter = o->GetComponent<StayCounter>()) counter->stays = 0;
    }
    const auto before = heard;
    const int changes = static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
      const std::size_t k = random() % objects.size();
      SceneObject& o = *objects[k];
      Collider2D& collider = *colliders[k];
      switch (random() % 10) {
        case 0: o.Translate({uniform(-0.4f, 0.4f), uniform(-0.4f, 0.4f), 0}); break;
        case 1: o.SetLayer(static_cast<int>(random() % 3)); break;
        case 2: collider.SetIsTrigger(!collider.IsTrigger()); break;
        case 3: collider.SetEnabled(!collider.Enabled()); break;
        case 4:  // off and on again between two passes: its pairs begin afresh
          collider.SetEnabled(false);
          collider.SetEnabled(true);
          restarted.push_back(k);
          break;
        case 5: collider.SetOffset({uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f)}); break;
        case 6: o.SetParent(random() % 2 == 0 ? holders[random() % 4] : nullptr); break;
        case 7: holders[random() % 4]->Translate({uniform(-0.3f, 0.3f), 0, 0}); break;
        case 8: physics.IgnoreLayerCollision(static_cast<int>(random() % 3),
                                             static_cast<int>(random() % 3), random() % 2 == 0);
                break;
        case 9: {  // a holder's body turns trigger or solid: its children change actor
          Collider2D& hull = *hulls[random() % 2];
          hull.SetIsTrigger(!hull.IsTrigger());
          break;
        }
      }
    }
    runner.Step();
    expectExact(round);
    for (const std::size_t k : restarted) {
      const auto pairs = std::count_if(heard.begin(), heard.end(),
                                       [&](const auto& pair) { return pair.first == colliders[k]; });
      EXPECT_EQ(trackers[k]->enters, pairs) << "round " << round << ": " << k << " began afresh";
    }
    // A listener hears a stay for every pair it was in and still is, unless one side began afresh.
    auto restartedCollider = [&](const Collider2D* c) {
      return std::any_of(restarted.begin(), restarted.end(),
                         [&](std::size_t k) { return colliders[k] == c; });
    };
    for (std::size_t k = 0; k < objects.size(); ++k) {
      const auto* counter = objects[k]->GetComponent<StayCounter>();
      if (counter == nullptr) continue;
      int expected = 0;
      for (const auto& pair : before) {
        if (pair.first == colliders[k] && heard.count(pair) != 0 &&
            !restartedCollider(pair.first) && !restartedCollider(pair.second)) {
          ++expected;
        }
      }
      EXPECT_EQ(counter->stays, expected) << "round " << round << ": stays of " << k;
    }
    if (HasFailure()) return;
  }
}

TEST_F(TriggerTest, CollidersMadeBeforeThePhysicsAreAdopted) {
  std::vector<std::string> local;
  HeadlessRunner other;
  SceneObject& a = other.GetEngine().CreateObject("a");
  a.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.isTrigger = true});
  a.AddComponent<ContactLog>(local);
  SceneObject& b = other.GetEngine().CreateObject("b");
  b.AddComponent<BoxCollider2D>();
  {
    Physics2D late(other.GetEngine());
    EXPECT_EQ(late.ColliderCount(), 2);
    other.Step();
    EXPECT_EQ(local, (Lines{"a.Enter(b)"}));
  }
  other.Step();  // the physics is gone; colliders outlive it quietly
}

}  // namespace
}  // namespace hs::test
