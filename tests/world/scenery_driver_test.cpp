// The background and top-bar animators follow the run: "gameStart" false in GameNotPlaying,
// true in live play (also after a continue), unchanged in every other state.

#include <gtest/gtest.h>

#include "host/animation/animator.hpp"
#include "host/animation/animator_controller.hpp"
#include "world/actors_fixture.hpp"
#include "world/bg_disable.hpp"
#include "world/top_bar.hpp"

namespace hs::test {
namespace {

// Builds a fresh controller on each call, with one parameter and one state. A failed build is
// recorded with EXPECT, since a fatal assertion needs a void function, and the animator is then
// given null.
std::shared_ptr<const AnimatorController> GameStartController() {
  auto built = AnimatorController::Build(
      {.parameters = {{"gameStart"}}, .states = {{.name = "Still"}}}, SpriteLibrary{});
  EXPECT_TRUE(built.IsOk()) << built.Message();
  return built ? built.Value() : nullptr;
}

class SceneryDriverTest : public ActorsTest {
 protected:
  // One scope covers both objects, so their animators are in place when it closes. Sky is created
  // before Waves, which makes it the first animator under the background.
  SceneryDriverTest() {
    Engine::BuildScope scope(engine);
    SceneObject& background = engine.CreateObject("Background");
    background.AddComponent<BGdisable>();
    backgroundAnim = &background.CreateChild("Sky").AddComponent<Animator>(GameStartController());
    otherAnim = &background.CreateChild("Waves").AddComponent<Animator>(GameStartController());
    SceneObject& bar = engine.CreateObject("TopBar");
    barAnim = &bar.AddComponent<Animator>(GameStartController());
    bar.AddComponent<TopBar>();
  }

  Animator* backgroundAnim = nullptr;
  Animator* otherAnim = nullptr;
  Animator* barAnim = nullptr;
};

// The rows form one sequence, and each starts from the state the last one left. GameOver therefore
// appears twice with different answers: true after GamePlaying, but false after GameNotPlaying,
// because GameOver itself leaves the flag alone.
TEST_F(SceneryDriverTest, GameStartChangesOnlyInGameNotPlayingAndInLivePlay) {
  // The timed states are entered as the screens enter them, so their delays run.
  struct Row {
    // Null means the state is set directly; otherwise the call goes through the world's own entry
    // method.
    void (*enter)(WorldController&);
    GameStateType state;
    bool gameStart;
  };
  const Row rows[] = {
      {[](WorldController& w) { w.StartGame(); }, GameStateType::GameStartAnimation,
       false},  // false in the delay
      {nullptr, GameStateType::GamePlaying, true},
      {[](WorldController& w) { w.GameOver(); }, GameStateType::GameOverAnimation, true},
      {nullptr, GameStateType::GameOver, true},  // true through game over
      {[](WorldController& w) { w.UIGameContinuePassed(); }, GameStateType::GameContinueAnimation,
       true},
      {nullptr, GameStateType::GameContinuePlaying, true},
      {nullptr, GameStateType::GameNotPlaying, false},
      {nullptr, GameStateType::GameOver, false},
      {nullptr, GameStateType::GameContinuePlaying, true}};
  runner.Step();
  EXPECT_FALSE(backgroundAnim->GetBool("gameStart"));
  for (const Row& row : rows) {
    if (row.enter != nullptr) {
      row.enter(*world);
    } else {
      world->SetGameState(row.state);
    }
    runner.Step();
    // Checked after a frame, so the state must also have survived an update. It is fatal because
    // the later rows build on this one.
    ASSERT_EQ(world->GameState(), row.state);
    EXPECT_EQ(backgroundAnim->GetBool("gameStart"), row.gameStart) << static_cast<int>(row.state);
    EXPECT_EQ(barAnim->GetBool("gameStart"), row.gameStart) << static_cast<int>(row.state);
  }
  EXPECT_FALSE(otherAnim->GetBool("gameStart")) << "only the first animator is driven";
}

}  // namespace
}  // namespace hs::test
