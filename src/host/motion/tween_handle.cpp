/*
 * Turns calls on a handle into calls on the pooled tween behind it. Each call looks the id up
 * again through Get() and keeps no pointer, so a recycled tween is not reached through an old
 * handle. An ended tween still resolves until TweenManager's compaction releases it, which is why
 * IsActive() checks state as well.
 */
#include "host/motion/tween_handle.hpp"

#include "host/services/log_stream.hpp"
#include "host/motion/tween.hpp"

namespace hs {

TweenHandle::TweenHandle(const Tween* tween) : _id(tween != nullptr ? tween->Handle() : HandleId{}) {}

// The cast holds because TweenManager::Make registers the id with a Tween pointer.
Tween* TweenHandle::Get() const { return static_cast<Tween*>(HandleRegistry::Resolve(_id)); }

bool TweenHandle::IsActive() const {
  const Tween* t = Get();
  if (t == nullptr || !t->IsActive()) return false;
  // Killing a sequence changes only its own state, so a step can still read as Waiting or Running;
  // the parent decides.
  return t->Parent() == nullptr || t->Parent()->IsActive();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = Get()) t->SetEase(ease);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* t = Get()) t->SetDelay(seconds);
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(TweenUpdate update) {
  if (Tween* t = Get()) t->SetUpdate(update);
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  return SetUpdate(realTime ? TweenUpdate::RealTime : TweenUpdate::GameTime);
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
  // On a callback step this replaces the step's call itself, which MakeCallbackStep keeps in the
  // same field.
  if (Tween* t = Get()) t->SetOnComplete(std::move(call));
  return *this;
}

TweenHandle& TweenHandle::SetId(TweenId id) {
  if (Tween* t = Get()) t->SetId(id);
  return *this;
}

TweenHandle& TweenHandle::SetTarget(TweenTarget target) {
  if (Tween* t = Get()) t->SetTarget(target);
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (Tween* t = Get()) t->SetRelative(relative);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  Tween* t = Get();
  if (t == nullptr) return;
  if (t->IsNested()) {
    LogStream::LogWarning("Tween: a step of a sequence cannot be killed on its own; kill the "
                          "sequence.");
    return;
  }
  if (complete) t->Complete();
  // Does nothing if Complete() already ended the tween, as Tween::Kill() changes only active ones.
  t->Kill();
}

void TweenHandle::Complete() {
  if (Tween* t = Get()) t->Complete();
}

float TweenHandle::ManualStep(float seconds) {
  Tween* t = Get();
  // A refused step hands all the time back: 0.5 in, 0.5 out.
  if (t == nullptr || t->IsNested() || t->Update() != TweenUpdate::Manual) return seconds;
  return t->Advance(seconds);
}

float TweenHandle::Duration() const {
  const Tween* t = Get();
  return t != nullptr ? t->Duration() : 0.0f;
}

float TweenHandle::Delay() const {
  const Tween* t = Get();
  return t != nullptr ? t->Delay() : 0.0f;
}

float TweenHandle::Elapsed() const {
  const Tween* t = Get();
  return t != nullptr ? t->Elapsed() : 0.0f;
}

TweenId TweenHandle::Id() const {
  const Tween* t = Get();
  // 0 also means no id to KillById, which then matches nothing.
  return t != nullptr ? t->Id() : 0;
}

}  // namespace hs
