#pragma once
// The on-screen score counter: follows the save record's Score (ui_view_counter.hpp has the
// counting rules). GameController calls UpdateScoreText after every change of Score.

#include "progression/progression_views.hpp"
#include "screens/ui_view_counter.hpp"

namespace hs {

class UIViewScore : public UIViewCounter, public IScoreView {
 public:
  // _scoreText: the label set with the scene (may be null: the counter then only keeps count).
  explicit UIViewScore(const Text* scoreText) : UIViewCounter(scoreText) {}

  // Starts a count to the current Score over `duration` seconds of game time.
  void UpdateScoreText(float duration) override { Count(duration); }
  int ScoreAmount() const { return ShownAmount(); }

 protected:
  int FollowedValue() const override;
};

}  // namespace hs
