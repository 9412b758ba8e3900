#pragma once
// What progression tells the screens that show it. The screens implement these and the scene
// registers them with the controllers, so progression never needs to know a screen.

namespace hs {

// The coin counter: GameController calls it after every change of Coin.
class ICoinView {
 public:
  virtual void UpdateCoinText(float duration) = 0;  // count to the new value over `duration` s

 protected:
  ~ICoinView() = default;
};

// The score counter: GameController calls it after every change of Score.
class IScoreView {
 public:
  virtual void UpdateScoreText(float duration) = 0;  // count to the new value over `duration` s

 protected:
  ~IScoreView() = default;
};

// The HUD's mission line: MissionController calls it after a counter moved.
class IMissionInfoView {
 public:
  virtual void UpdateMissionInfo() = 0;
  virtual void FlairMissionInfo() = 0;

 protected:
  ~IMissionInfoView() = default;
};

}  // namespace hs
