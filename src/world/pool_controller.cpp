/*
 * Keeps reusable scene objects and particle systems, each kind under a container object of its
 * own. Entries are recorded by the Add methods and built in Awake, or at once when added later.
 * For objects the parent is the bookkeeping: taking reads the container's first child, and
 * returning puts the object back under it. Particle systems stay where they are and are chosen by
 * whether they are playing. DisplayText joins the two sides of a label's life, taking it from the
 * Text pool and starting the animation that later returns it.
 */
#include "world/pool_controller.hpp"

#include <string>

#include "host/render/camera.hpp"
#include "host/core/engine.hpp"
#include "diagnostics/debug.hpp"
#include "host/animation/particle_system.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/text.hpp"
#include "host/motion/tweens.hpp"

namespace hs {

namespace {

std::string KeyName(PoolController::PoolParticleType type) {
  return std::to_string(static_cast<int>(type));
}

// Kind "Coin" with index 3 gives "Pool Coin (3)"; kind "Particle System 2" with index 0 gives
// "Pool Particle System 2 (0)".
std::string CopyName(std::string_view kind, std::size_t index) {
  std::string name = "Pool ";
  name.append(kind);
  name.append(" (");
  name.append(std::to_string(index));
  name.append(")");
  return name;
}

}  // namespace

std::string_view PoolController::PoolTypeName(PoolType type) {
  switch (type) {
    case PoolType::Text:
      return "Text";
    case PoolType::Coin:
      return "Coin";
    case PoolType::Boat:
      return "Boat";
    case PoolType::Zombie:
      return "Zombie";
    case PoolType::IngameCoin:
      return "IngameCoin";
    case PoolType::Bullet:
      return "Bullet";
    case PoolType::WaterBackground:
      return "WaterBackground";
  }
  // Reached only by a value outside the enumerators; the switch has no default case.
  return "Unknown";
}

PoolController::PoolController() = default;

void PoolController::AddPool(PoolType type, PoolData data) {
  if (FindPool(type) != nullptr) {
    Debug::LogError(std::string("PoolController: a second pool for ") +
                    std::string(PoolTypeName(type)) + " was refused.");
    return;
  }
  _poolDictionary.emplace_back(type, std::move(data));
  // Built through back() because the parameter has been moved from. The emplace may also have
  // moved the other entries, so a PoolData pointer obtained earlier must not be used after an
  // AddPool.
  if (_built) BuildPool(type, _poolDictionary.back().second);
}

void PoolController::AddParticlePool(PoolParticleType type, PoolParticleData data) {
  if (FindParticlePool(type) != nullptr) {
    Debug::LogError("PoolController: a second particle pool for key " + KeyName(type) +
                    " was refused.");
    return;
  }
  _poolParticleDictionary.emplace_back(type, std::move(data));
  if (_built) BuildParticlePool(type, _poolParticleDictionary.back().second);
}

void PoolController::Awake() {
  if (IsInstance()) Provide();
  // From here on the Add methods build their entry themselves; the entries recorded before are
  // built by the loops below.
  _built = true;
  for (auto& [type, data] : _poolDictionary) BuildPool(type, data);
  for (auto& [type, data] : _poolParticleDictionary) BuildParticlePool(type, data);
}

SceneObject& PoolController::MakeContainer(std::string name) {
  SceneObject& container = Object().CreateChild(std::move(name));
  container.SetAsLastSibling();
  return container;
}

void PoolController::BuildPool(PoolType type, PoolData& data) {
  SceneObject& container = MakeContainer(std::string(PoolTypeName(type)) + " Container");
  // Stored before the loop because MakeCopy looks the container up through this handle.
  data.ContainerTransform = container.Handle();
  for (int i = 0; i < data.Amount; ++i) {
    // A missing template would fail for each copy alike, so the first failure ends the build with
    // one logged error instead of Amount of them. An Amount of 0 leaves an empty container that
    // can still grow on request.
    if (MakeCopy(type, data) == nullptr) break;
  }
}

void PoolController::BuildParticlePool(PoolParticleType type, PoolParticleData& data) {
  SceneObject& container = MakeContainer(KeyName(type) + " Particle Container");
  data.ContainerTransform = container.Handle();
  data.ParticleSystemList.clear();
  data.ParticleTransformList.clear();
  for (int i = 0; i < data.Amount; ++i) {
    if (MakeParticleCopy(type, data) == nullptr) break;
  }
}

SceneObject* PoolController::MakeCopy(PoolType type, PoolData& data) {
  SceneObject* container = data.ContainerTransform.Get();
  if (container == nullptr || !data.ObjectTemplate.IsValid()) {
    Debug::LogError(std::string("PoolController: the ") + std::string(PoolTypeName(type)) +
                    " pool has no template or container; no object made.");
    return nullptr;
  }
  // The list is never shortened, so its size is an index no earlier copy has used: with five
  // copies made, the next is number 5.
  const std::size_t index = data.PooledObjectList.size();
  SceneObject& copy =
      data.ObjectTemplate.Instantiate(GetEngine(), CopyName(PoolTypeName(type), index), container);
  // Inactive and under the container is what makes the copy free, so BuildPool can leave it there
  // and GetPooledObject can hand it straight out.
  copy.SetActive(false);
  data.PooledObjectList.push_back(copy.Handle());
  return &copy;
}

ParticleSystem* PoolController::MakeParticleCopy(PoolParticleType type, PoolParticleData& data) {
  SceneObject* container = data.ContainerTransform.Get();
  if (container == nullptr || !data.ObjectTemplate.IsValid()) {
    Debug::LogError("PoolController: particle pool " + KeyName(type) +
                    " has no template or container; no system made.");
    return nullptr;
  }
  const std::size_t index = data.ParticleSystemList.size();
  // Held in a build scope so the copy's first activation already finds play-on-activate off.
  Engine::BuildScope scope(GetEngine());
  SceneObject& copy = data.ObjectTemplate.Instantiate(
      GetEngine(), CopyName("Particle System " + KeyName(type), index), container);
  auto* system = copy.GetComponentInChildren<ParticleSystem>(true);
  if (system == nullptr) {
    Debug::LogError("PoolController: the template of particle pool " + KeyName(type) +
                    " carries no particle system.");
    // Nothing has been added to the lists yet, so destroying the copy is all the undoing needed.
    copy.Destroy();
    return nullptr;
  }
  system->SetPlayOnActivate(false);
  copy.SetActive(true);
  data.ParticleSystemList.emplace_back(system);
  // Records the object that carries the system, which may be a child of the copy rather than its
  // root. Both lists are appended together to keep their indexes matched.
  data.ParticleTransformList.push_back(system->Object().Handle());
  return system;
}

// The lookup behind the operations: unlike FindPool it logs a miss, naming the operation that
// asked. The pointer refers into the vector and holds only until an entry is added.
PoolData* PoolController::Pool(PoolType type, std::string_view operation) {
  for (auto& [key, data] : _poolDictionary) {
    if (key == type) return &data;
  }
  Debug::LogError(std::string("PoolController.") + std::string(operation) + ": no pool for " +
                  std::string(PoolTypeName(type)) + " was set up in the scene.");
  return nullptr;
}

PoolParticleData* PoolController::ParticlePool(PoolParticleType type, std::string_view operation) {
  for (auto& [key, data] : _poolParticleDictionary) {
    if (key == type) return &data;
  }
  Debug::LogError(std::string("PoolController.") + std::string(operation) +
                  ": no particle pool for key " + KeyName(type) + " was set up in the scene.");
  return nullptr;
}

const PoolData* PoolController::FindPool(PoolType type) const {
  for (const auto& [key, data] : _poolDictionary) {
    if (key == type) return &data;
  }
  return nullptr;
}

const PoolParticleData* PoolController::FindParticlePool(PoolParticleType type) const {
  for (const auto& [key, data] : _poolParticleDictionary) {
    if (key == type) return &data;
  }
  return nullptr;
}

SceneObject* PoolController::GetPooledObject(PoolType poolType) {
  PoolData* data = Pool(poolType, "GetPooledObject");
  if (data == nullptr) return nullptr;
  SceneObject* container = data->ContainerTransform.Get();
  // The child is not detached here; it stops being free only when the caller gives it another
  // parent.
  if (container != nullptr && container->ChildCount() > 0) return container->GetChild(0);
  if (!data->CanGrow) {
    Debug::LogError(std::string("PoolController.GetPooledObject: the ") +
                    std::string(PoolTypeName(poolType)) +
                    " pool has no free object and may not grow.");
    return nullptr;
  }
  return MakeCopy(poolType, *data);
}

// Reparenting is what frees the object. It is not matched against the pool's own list, so the
// caller must name the pool it was taken from.
void PoolController::ReturnPooledObject(PoolType poolType, SceneObject& object) {
  PoolData* data = Pool(poolType, "ReturnPooledObject");
  if (data == nullptr) return;
  SceneObject* container = data->ContainerTransform.Get();
  if (container == nullptr) return;
  object.SetParent(container);
  object.SetActive(false);
}

void PoolController::ReturnAllPooledObjects(PoolType poolType) {
  PoolData* data = Pool(poolType, "ReturnAllPooledObjects");
  if (data == nullptr) return;
  // Indexed: a label's StopAnimation or a return never adds to the list, but stay safe anyway.
  for (std::size_t i = 0; i < data->PooledObjectList.size(); ++i) {
    SceneObject* object = data->PooledObjectList[i].Get();
    // Free objects are inactive, so this passes over them as well as over handles that no longer
    // resolve.
    if (object == nullptr || !object->ActiveInHierarchy()) continue;
    if (poolType == PoolType::Text) {
      // Without this the label's pending routine would still fire and return it a second time,
      // perhaps after it had been taken again for another text.
      if (auto* label = object->GetComponent<UITextMiscAnimateAndPool>()) label->StopAnimation();
    }
    ReturnPooledObject(poolType, *object);
  }
}

void PoolController::ReturnAllPooledObjects() {
  for (std::size_t i = 0; i < _poolDictionary.size(); ++i) {
    ReturnAllPooledObjects(_poolDictionary[i].first);
  }
}

void PoolController::ReturnAllPooledParticleSystems(PoolParticleType poolParticleType) {
  PoolParticleData* data = ParticlePool(poolParticleType, "ReturnAllPooledParticleSystems");
  if (data == nullptr) return;
  for (const auto& handle : data->ParticleSystemList) {
    if (ParticleSystem* system = handle.Get()) {
      // Stopping is the whole return: the system stays in its container, and
      // PlayParticleSystemAtLocation can pick it again once it is no longer playing.
      system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
  }
}

void PoolController::ReturnAllPooledParticleSystems() {
  for (std::size_t i = 0; i < _poolParticleDictionary.size(); ++i) {
    ReturnAllPooledParticleSystems(_poolParticleDictionary[i].first);
  }
}

void PoolController::ReturnEverything() {
  ReturnAllPooledObjects();
  ReturnAllPooledParticleSystems();
}

void PoolController::PlayParticleSystemAtLocation(PoolParticleType poolParticleType,
                                                  Vector3 targetPosition) {
  PoolParticleData* data = ParticlePool(poolParticleType, "PlayParticleSystemAtLocation");
  if (data == nullptr) return;
  ParticleSystem* chosen = nullptr;
  for (const auto& handle : data->ParticleSystemList) {
    ParticleSystem* system = handle.Get();
    if (system != nullptr && !system->IsPlaying()) {
      chosen = system;
      break;
    }
  }
  // With three systems of which 0 and 1 are playing, system 2 is used; with all three playing, a
  // fourth is made, whatever CanGrow says.
  if (chosen == nullptr) chosen = MakeParticleCopy(poolParticleType, *data);
  if (chosen == nullptr) return;
  chosen->Object().SetPosition(targetPosition);
  chosen->Play(true);
}

void PoolController::DisplayText(std::string_view textContent, int textSize, Color textColor,
                                 SceneObject& parentTransform, Vector2 targetPosition,
                                 UITextMiscAnimateAndPool::AnimationType animationType) {
  // Camera and canvas are checked before a label is requested, so a call that cannot place its
  // text does not make the pool grow.
  Camera* camera = Camera::Main(GetEngine());
  SceneObject* canvasObject = _uiCanvasRect.Get();
  RectTransform* canvas = canvasObject != nullptr ? RectTransform::Of(*canvasObject) : nullptr;
  if (camera == nullptr || canvas == nullptr) {
    Debug::LogError(
        "PoolController.DisplayText: no main camera or interface canvas; the "
        "label is not shown.");
    return;
  }
  SceneObject* object = GetPooledObject(PoolType::Text);
  if (object == nullptr) return;
  auto* label = object->GetComponent<UITextMiscAnimateAndPool>();
  // Leaving here needs no return to the pool, because the object has not been moved out of the
  // container and is therefore still free.
  if (label == nullptr || label->Label() == nullptr || label->LabelRect() == nullptr) {
    Debug::LogError(
        "PoolController.DisplayText: the Text pool's object is not a floating "
        "label; the label is not shown.");
    return;
  }
  // A label used before may still carry the fade of its last trip.
  label->StopAnimation();
  Tweens::Kill(*object);

  RectTransform& rect = *label->LabelRect();
  Text& text = *label->Label();
  // The last trip may have left the label at scale 1.1 and alpha 0, so both are set afresh.
  rect.SetLocalScale({1.0f, 1.0f, 1.0f});
  text.SetText(textContent);
  text.SetFontSize(static_cast<float>(textSize));
  text.SetAlpha(1.0f);
  // Must follow SetAlpha, since the colour brings its own alpha and the later call decides.
  text.SetColor(textColor);

  object->SetActive(true);
  object->SetParent(&parentTransform, false);

  const Vector3 viewport = camera->WorldToViewportPoint({targetPosition.x, targetPosition.y, 0});
  const Vector2 size = canvas->Size();
  // Turns viewport fractions, 0 to 1 across the screen, into an offset from the canvas centre. On
  // an 800 by 600 canvas, viewport (0.75, 0.5) gives (600 - 400, 300 - 300) = (200, 0).
  rect.SetAnchoredPosition(
      {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f});

  // Started last because AnimateAndPool derives the PositionToUp end from the label's anchored
  // position, which has to be the new one by then.
  label->StartAnimationAndPool(animationType);
}

}  // namespace hs
