/*
 * Checks the object tree: world placement derived through parents, reparenting, sibling order,
 * activation passed down to children, and component searches. Most tests start from one parent
 * that is moved, turned and scaled, so that each step of the derivation shows in the expected
 * numbers. The last test makes random edits and compares the engine's cached world values, bit for
 * bit, with ones worked out afresh from local values by the Fresh helpers. It also checks that an
 * unchanged world stamp means an unchanged placement.
 */
#include <bit>
#include <cstdint>
#include <random>

#include "host/core/engine_fixture.hpp"

namespace hs::test {

// The tolerance absorbs rounding from the quarter turns. Components are compared directly, so
// angles of 0 and 360 degrees would count as different.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class HierarchyTest : public EngineTest {
 protected:
  // A parent moved, turned a quarter turn about Z and scaled by 2.
  SceneObject& parent = [this]() -> SceneObject& {
    // Runs while the fixture is being constructed, after the base class has its engine, so this is
    // the first root of each test's scene.
    SceneObject& p = engine.CreateObject("parent");
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 1});
    return p;
  }();
};

TEST_F(HierarchyTest, WorldPositionIsDerivedThroughTheParents) {
  SceneObject& child = parent.CreateChild("child");
  child.SetLocalPosition({1, 0, 0});
  // Scale, then turn, then move: (1,0,0) doubles to (2,0,0), the quarter turn makes it (0,2,0),
  // and adding (10,0,0) gives (10,2,0).
  ExpectNear(child.Position(), {10, 2, 0}, "position");
  ExpectNear(child.EulerAngles(), {0, 0, 90}, "rotation");
  ExpectNear(child.LossyScale(), {2, 2, 1}, "scale");
  child.SetPosition({10, 4, 0});
  // The same steps undone in reverse: (10,4,0) less (10,0,0) is (0,4,0), turned back it is
  // (4,0,0), and halved it is (2,0,0).
  ExpectNear(child.LocalPosition(), {2, 0, 0}, "local from world");
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -1, 2})), {3, -1, 2}, "round");
}

TEST_F(HierarchyTest, ParentingKeepsTheWorldPlacementWhenAsked) {
  SceneObject& loose = engine.CreateObject("loose");
  loose.SetLocalPosition({10, 2, 0});
  loose.SetLocalEulerAngles({0, 0, 180});
  loose.SetLocalScale({4, 4, 1});
  loose.SetParent(&parent, true);
  ExpectNear(loose.Position(), {10, 2, 0}, "world position kept");
  ExpectNear(loose.EulerAngles(), {0, 0, 180}, "world rotation kept");
  ExpectNear(loose.LossyScale(), {4, 4, 1}, "world scale kept");
  // To stay at (10,2,0) in the world, the local values take the parent's share out: the offset
  // (0,2,0) turns back to (2,0,0) and halves to (1,0,0), the rotation is 180 - 90 = 90, and the
  // scale is 4 / 2 = 2.
  ExpectNear(loose.LocalPosition(), {1, 0, 0}, "local position");
  ExpectNear(loose.LocalEulerAngles(), {0, 0, 90}, "local rotation");
  ExpectNear(loose.LocalScale(), {2, 2, 1}, "local scale");

  loose.SetParent(nullptr, true);
  ExpectNear(loose.LocalPosition(), {10, 2, 0}, "back to a root");
}

TEST_F(HierarchyTest, ParentingCanKeepTheLocalPlacementInstead) {
  SceneObject& loose = engine.CreateObject("loose");
  loose.SetLocalPosition({1, 0, 0});
  loose.SetParent(&parent, false);
  ExpectNear(loose.LocalPosition(), {1, 0, 0}, "local kept");
  ExpectNear(loose.Position(), {10, 2, 0}, "world follows the parent");
  EXPECT_EQ(loose.Parent(), &parent);
  // The moved object has left the list of roots, so only the fixture's parent is counted.
  EXPECT_EQ(engine.RootCount(), 1);
}

TEST_F(HierarchyTest, AnObjectCannotBecomeItsOwnAncestor) {
  SceneObject& child = parent.CreateChild("child");
  // Both attempts, under a descendant and under itself, are refused without an exception. The tree
  // stays as it was and each one logs a line.
  parent.SetParent(&child);
  parent.SetParent(&parent);
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ(child.Parent(), &parent);
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(HierarchyTest, SiblingIndexMovesAmongTheSiblings) {
  SceneObject& a = parent.CreateChild("a");
  SceneObject& b = parent.CreateChild("b");
  SceneObject& c = parent.CreateChild("c");
  c.SetAsFirstSibling();
  EXPECT_EQ(parent.GetChild(0), &c);
  a.SetAsLastSibling();
  EXPECT_EQ(parent.GetChild(2), &a);
  // The order so far went from a b c to c a b and then c b a. An index past the end is clamped to
  // the last place, which gives c a b.
  b.SetSiblingIndex(99);
  EXPECT_EQ(b.SiblingIndex(), 2);
  EXPECT_EQ(c.SiblingIndex(), 0);
  EXPECT_EQ(a.SiblingIndex(), 1);
  EXPECT_EQ(parent.FindChild("b"), &b);
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDisablesTheSubtree) {
  SceneObject& hidden = engine.CreateObject("hidden");
  hidden.SetActive(false);
  SceneObject& mover = parent.CreateChild("mover");
  AddRecorder(mover, "m");
  // Drops the lines written when the recorder was attached, leaving only what the reparenting
  // causes.
  Take();
  mover.SetParent(&hidden);
  EXPECT_EQ(Take(), (Lines{"m.OnDisable"}));
  mover.SetParent(&parent);
  EXPECT_EQ(Take(), (Lines{"m.OnEnable"}));
}

// Carries a number so that a search result can be compared as a plain list of ids, which shows
// both the selection and its order.
class Marker : public Component {
 public:
  explicit Marker(int markerId) : id(markerId) {}
  int id;
};

TEST_F(HierarchyTest, FindingFollowsHierarchyOrderAndCanIncludeInactiveObjects) {
  // parent(1) -> [a(2) -> [a1(3, inactive self)], b(4, inactive) -> [b1(5)]]; root r(6)
  parent.AddComponent<Marker>(1);
  SceneObject& a = parent.CreateChild("a");
  a.AddComponent<Marker>(2);
  SceneObject& a1 = a.CreateChild("a1");
  a1.AddComponent<Marker>(3);
  a1.SetActive(false);
  SceneObject& b = parent.CreateChild("b");
  b.AddComponent<Marker>(4);
  b.CreateChild("b1").AddComponent<Marker>(5);
  b.SetActive(false);
  engine.CreateObject("r").AddComponent<Marker>(6);
  engine.CreateObject("gone").AddComponent<Marker>(7);
  // Root 2 is `gone`, after `parent` and `r`. No frame is stepped, so its memory is still waiting
  // to be freed, yet the searches below must already leave it out, even when inactive objects are
  // included.
  engine.GetRoot(2)->Destroy();

  auto ids = [](const std::vector<Marker*>& found) {
    std::vector<int> out;
    for (const Marker* m : found) out.push_back(m->id);
    return out;
  };
  // 3 and 4 are on objects switched off themselves, and 5 is left out because its parent `b` is
  // off. The result goes depth first, with 6 last as it is on a later root.
  EXPECT_EQ(ids(engine.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(ids(engine.FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(engine.FindObjectOfType<Marker>(true)->id, 1);
  a.GetComponent<Marker>()->SetEnabled(false);  // a disabled component is still found
  EXPECT_EQ(ids(engine.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 6}));

  // The search covers `b` itself and what is below it, all of it inactive here, so nothing is
  // found until inactive objects are included.
  EXPECT_EQ(b.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(b.GetComponentInChildren<Marker>(true)->id, 4);
  std::vector<Marker*> inChildren;
  parent.GetComponentsInChildren(inChildren, true);
  EXPECT_EQ(ids(inChildren), (std::vector<int>{1, 2, 3, 4, 5}));
  // The upward search begins at the object itself, so it passes over the inactive `a1` and stops
  // at `a`.
  EXPECT_EQ(a1.GetComponentInParent<Marker>()->id, 2);  // a1 itself is inactive
  EXPECT_EQ(a1.GetComponentInParent<Marker>(true)->id, 3);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
}

// World values re-derived from the locals alone, the way every read worked out before the
// cache: the oracle the cached values must match bit for bit.
Vector3 FreshTransformPoint(const SceneObject& o, Vector3 p) {
  // Applies scale, then rotation, then offset at each level and recurses towards the root.
  // Floating-point results depend on how the operations are grouped, so regrouping them here could
  // break the bit-for-bit comparison.
  const Vector3 inParent =
      o.LocalPosition() + o.LocalRotation() * Vector3::Scale(o.LocalScale(), p);
  return o.Parent() != nullptr ? FreshTransformPoint(*o.Parent(), inParent) : inParent;
}
Vector3 FreshPosition(const SceneObject& o) {
  // The object's own rotation and scale play no part in its position. Only its ancestors transform
  // it, and a root's local position is already the world one.
  return o.Parent() != nullptr ? FreshTransformPoint(*o.Parent(), o.LocalPosition())
                               : o.LocalPosition();
}
Quaternion FreshRotation(const SceneObject& o) {
  // Parent on the left, local on the right: quaternion products do not commute, so swapping them
  // would give another rotation.
  return o.Parent() != nullptr ? FreshRotation(*o.Parent()) * o.LocalRotation() : o.LocalRotation();
}
Vector3 FreshScale(const SceneObject& o) {
  // Multiplies the scales axis by axis and ignores the rotations in between.
  return o.Parent() != nullptr ? Vector3::Scale(FreshScale(*o.Parent()), o.LocalScale())
                               : o.LocalScale();
}

bool Same(float a, float b) {
  // Compares bits, not values: 0.0 and -0.0 differ, and a NaN equals one with the same bits. The
  // overloads below build on this one.
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool Same(Vector3 a, Vector3 b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}
bool Same(Quaternion a, Quaternion b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

// Random edits of a small tree, with random reads in between so that some objects hold
// cached values and others do not when the next edit comes.
TEST_F(EngineTest, CachedWorldPlacementMatchesAFreshDerivationAfterAnyEdit) {
  // A fixed seed makes a failing step repeat from run to run on the same standard library.
  std::mt19937 rng(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution(lo, hi)(rng); };
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  auto vec = [&](float lo, float hi) {
    return Vector3{uniform(lo, hi), uniform(lo, hi), uniform(lo, hi)};
  };

  std::vector<SceneObject*> objects;
  for (int i = 0; i < 9; ++i) {
    // The parent is picked among the objects already made, so the starting tree cannot contain a
    // loop.
    SceneObject* parent = i == 0 ? nullptr : objects[pick(objects.size())];
    SceneObject& o = parent != nullptr ? parent->CreateChild("o" + std::to_string(i))
                                       : engine.CreateObject("o0");
    o.SetLocalPosition(vec(-3, 3));
    o.SetLocalEulerAngles({0, 0, uniform(-180, 180)});
    o.SetLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), 1});
    objects.push_back(&o);
  }
  // What an object had when it was last read: its stamp and the freshly derived values that go
  // with it.
  struct Seen {
    std::uint64_t stamp;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  std::vector<Seen> seen(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& o = *objects[i];
    seen[i] = {o.WorldStamp(), FreshPosition(o), FreshRotation(o), FreshScale(o)};
  }

  for (int step = 0; step < 3000; ++step) {
    SceneObject& o = *objects[pick(objects.size())];
    // Nine outcomes, 0 to 8: the default branch takes 8, a change of sibling order that leaves the
    // placement alone.
    switch (pick(9)) {
      case 0:
        o.SetLocalPosition(vec(-3, 3));
        break;
      case 1:
        o.SetPosition(vec(-5, 5));
        break;
      case 2:
        o.SetLocalEulerAngles(vec(-180, 180));
        break;
      case 3:
        o.SetLocalRotation(Quaternion::Euler({0, 0, uniform(-180, 180)}));
        break;
      case 4:
        o.SetEulerAngles({0, 0, uniform(-180, 180)});
        break;
      case 5:
        o.SetLocalScale({uniform(-2, 2), uniform(0.5f, 2), 1});
        break;
      case 6:
        o.SetLocalScale(o.LocalScale());
        break;  // no change at all
      case 7: {
        SceneObject* to = pick(4) == 0 ? nullptr : objects[pick(objects.size())];
        // A move under the object's own descendants would be refused with a log line, and the test
        // ends by requiring an empty log. Otherwise half of the moves keep the world placement and
        // half the local one.
        if (to == nullptr || !to->IsChildOf(o)) o.SetParent(to, pick(2) == 0);
        break;
      }
      default:
        o.SetAsFirstSibling();
        break;
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (pick(3) == 0) continue;  // left unread: its caches stay cold
      const SceneObject& r = *objects[i];
      const Vector3 position = FreshPosition(r);
      const Quaternion rotation = FreshRotation(r);
      const Vector3 scale = FreshScale(r);
      // The rule goes one way: an equal stamp must mean identical values, while a new stamp with
      // the same values is accepted. An object skipped in earlier rounds is compared with its last
      // read, possibly many steps back.
      if (r.WorldStamp() == seen[i].stamp) {
        ASSERT_TRUE(Same(position, seen[i].position) && Same(rotation, seen[i].rotation) &&
                    Same(scale, seen[i].scale))
            << "step " << step << ": " << r.Name() << " moved but kept its stamp";
      }
      seen[i] = {r.WorldStamp(), position, rotation, scale};
      ASSERT_TRUE(Same(r.Position(), position)) << "step " << step << ": " << r.Name();
      ASSERT_TRUE(Same(r.Rotation(), rotation)) << "step " << step << ": " << r.Name();
      ASSERT_TRUE(Same(r.LossyScale(), scale)) << "step " << step << ": " << r.Name();
      ASSERT_TRUE(Same(r.EulerAngles(), rotation.ToEuler())) << "step " << step;
      ASSERT_TRUE(Same(r.TransformPoint({1, -2, 0.5f}), FreshTransformPoint(r, {1, -2, 0.5f})));
    }
  }
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace hs::test
