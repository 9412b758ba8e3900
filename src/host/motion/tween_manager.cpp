#include "host/motion/tween_manager.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"

namespace hs {

namespace {

struct Registration {
  const Engine* engine = nullptr;
  TweenManager* manager = nullptr;
};

std::vector<Registration>& Registry() {
  static std::vector<Registration> registry;
  return registry;
}

constexpr std::size_t kReserveTweens = 128;

}  // namespace

TweenManager& TweenManager::Of(Engine& engine) {
  if (TweenManager* found = Find(engine)) return *found;
  auto manager = std::make_shared<TweenManager>(engine);
  TweenManager& made = *manager;
  // The engine keeps the stage function, and with it the manager, until it is destroyed itself.
  engine.AddStage(
      FramePhase::Tweens,
      [manager](Engine& e) {
        manager->Step(e.GetTime().DeltaTime(), e.GetTime().UnscaledDeltaTime());
      },
      "Tweens");
  return made;
}

TweenManager* TweenManager::Find(const Engine& engine) {
  for (const Registration& r : Registry()) {
    if (r.engine == &engine) return r.manager;
  }
  return nullptr;
}

TweenManager::TweenManager(Engine& engine) : _engine(engine) {
  _all.reserve(kReserveTweens);
  _free.reserve(kReserveTweens);
  _active.reserve(kReserveTweens);
  // The tweens themselves are made up front too, so that the first time play has more of them
  // running at once than ever before (a screen change over a field of tints, say) makes none.
  for (std::size_t i = 0; i < kReserveTweens; ++i) {
    _all.push_back(std::make_unique<Tween>(*this, _shakeRandom));
  }
  for (auto it = _all.rbegin(); it != _all.rend(); ++it) _free.push_back(it->get());
  Registry().push_back({&engine, this});
}

TweenManager::~TweenManager() {
  std::erase_if(Registry(), [this](const Registration& r) { return r.manager == this; });
  for (auto& tween : _all) HandleRegistry::Release(tween->Handle());
}

// ---- making -----------------------------------------------------------------------------------

Tween& TweenManager::Make(Tween::Kind kind) {
  Tween* tween = nullptr;
  if (!_free.empty()) {
    tween = _free.back();
    _free.pop_back();
  } else {
    _all.push_back(std::make_unique<Tween>(*this, _shakeRandom));
    tween = _all.back().get();
  }
  tween->Activate(HandleRegistry::Acquire(tween), kind, _engine.GetTime().FrameCount());
  _active.push_back(tween);
  return *tween;
}

TweenHandle TweenManager::MakeProperty(TweenTarget target, Tween::Getter getter,
                                       Tween::Setter setter, TweenValue end, float duration,
                                       Tween::Curve curve) {
  Tween& tween = Make(Tween::Kind::Property);
  tween.SetProperty(target, std::move(getter), std::move(setter), end, duration, curve);
  return TweenHandle(&tween);
}

TweenSequence TweenManager::CreateSequence() { return TweenSequence(&Make(Tween::Kind::Sequence)); }

TweenHandle TweenManager::MakeCallbackStep(std::function<void()> call) {
  Tween& tween = Make(Tween::Kind::Callback);
  tween.SetOnComplete(std::move(call));
  return TweenHandle(&tween);
}

// ---- finding and killing ----------------------------------------------------------------------

template <class F>
int TweenManager::EndMatching(F&& matches, bool complete) {
  int ended = 0;
  // By index: completing runs callbacks, which may make tweens (appended, not visited).
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *_active[i];
    if (!t.IsActive() || t.IsNested() || !matches(t)) continue;
    if (complete) t.Complete();
    t.Kill();
    ++ended;
  }
  return ended;
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
  if (target.IsNone()) return 0;
  return EndMatching([&](const Tween& t) { return t.Touches(target); }, complete);
}

int TweenManager::KillById(TweenId id, bool complete) {
  if (id == 0) return 0;
  return EndMatching([&](const Tween& t) { return t.Carries(id); }, complete);
}

int TweenManager::KillAll(bool complete) {
  return EndMatching([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const TweenTarget& target) const {
  if (target.IsNone()) return false;
  return std::any_of(_active.begin(), _active.end(), [&](const Tween* t) {
    return t->IsActive() && !t->IsNested() && t->Touches(target);
  });
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(_active.begin(), _active.end(), [](const Tween* t) {
    return t->IsActive() && !t->IsNested();
  }));
}

// ---- stepping ---------------------------------------------------------------------------------

void TweenManager::Step(float gameSeconds, float realSeconds) {
  if (_stepping) return;  // a callback stepped the engine again; the outer step goes on
  _stepping = true;
  const std::int64_t frame = _engine.GetTime().FrameCount();
  const std::size_t made = _active.size();
  const std::size_t limit = made + static_cast<std::size_t>(kMaxNewTweensPerStage);
  bool tripped = false;
  for (std::size_t i = 0; i < _active.size(); ++i) {
    if (i >= limit) {
      tripped = true;
      break;
    }
    Tween& t = *_active[i];
    if (!t.IsActive() || t.IsNested() || t.Update() == TweenUpdate::Manual) continue;
    float seconds = t.Update() == TweenUpdate::RealTime ? realSeconds : gameSeconds;
    if (t.BornFrame() == frame) seconds = 0.0f;  // made this frame: begins now, moves next
    try {
      t.Advance(seconds);
    } catch (...) {
      // A getter or setter threw (callbacks are guarded where they are called): drop the tween
      // and go on with the others.
      Engine::ReportException("Tween", "Step");
      t.Kill();
    }
  }
  if (tripped && !_guardTripped) {
    LogStream::LogError("Tweens: more than " + std::to_string(kMaxNewTweensPerStage) +
                        " tweens were made by tween callbacks within one frame; the rest wait "
                        "for the next frame. A callback probably makes a tween that calls it "
                        "again at once, forever.");
  }
  _guardTripped = tripped;
  Compact();
  _stepping = false;
}

void TweenManager::Compact() {
  std::size_t kept = 0;
  for (Tween* t : _active) {
    // A step leaves the list once added to a sequence (which plays and releases it); a step
    // released with its sequence earlier in this pass has a null handle.
    if (t->IsNested() || t->Handle().IsNull()) continue;
    if (t->IsActive()) {
      _active[kept++] = t;
    } else {
      Release(*t);
    }
  }
  _active.resize(kept);
}

void TweenManager::Release(Tween& tween) {
  if (tween.GetKind() == Tween::Kind::Sequence) {
    for (int i = 0; i < tween.StepCount(); ++i) Release(*tween.StepAt(i));
  }
  HandleRegistry::Release(tween.Handle());
  tween.Recycle();
  _free.push_back(&tween);
}

}  // namespace hs
