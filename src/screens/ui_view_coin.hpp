#pragma once
// The on-screen coin counter: follows the save record's Coin (ui_view_counter.hpp has the
// counting rules). GameController calls UpdateCoinText after every change of Coin.

#include "progression/progression_views.hpp"
#include "screens/ui_view_counter.hpp"

namespace hs {

class UIViewCoin : public UIViewCounter, public ICoinView {
 public:
  // _coinText: the label set with the scene (may be null: the counter then only keeps count).
  explicit UIViewCoin(const Text* coinText) : UIViewCounter(coinText) {}

  // Starts a count to the current Coin over `duration` seconds of game time.
  void UpdateCoinText(float duration) override { Count(duration); }
  int CoinAmount() const { return ShownAmount(); }

 protected:
  int FollowedValue() const override;
};

}  // namespace hs
