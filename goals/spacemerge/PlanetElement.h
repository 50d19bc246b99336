#pragma once

#include <functional>
#include <optional>

#include "core/sound/SoundName.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SpriteRenderer.h"

class TapDragLogic;

namespace SpaceMergeMinigame {

// A draggable planet of the space-merge minigame: a tap or a drop asks the controller for a merge partner; its
// picture glides after the element when it is moved.
class PlanetElement : public engine::Component {
  ENGINE_COMPONENT(PlanetElement, "SpaceMergeMinigame.PlanetElement")

 public:
  // Each fixed step the picture covers this share of the way to the element.
  static constexpr float GlideShare = 1.f / 8;
  static constexpr engine::Vector3 PictureStart{0, -6, 0};

  // Beside the element, not under it: it glides to the element's place.
  engine::Handle<engine::SpriteRenderer> renderer;
  SoundName clickSound = "creature_click";
  // Set on the template; nothing plays it.
  SoundName mergeSound = "creature_merge";

  int ID() const { return elementId; }
  bool IsActive() const { return active; }

  void Init();
  void SetActive(bool value);
  void ToggleTapDragLogic(bool value);
  void SetElementData(int id, std::optional<engine::Sprite> sprite, float scale, float radius);
  // Every click hands the element's world position to `callback`.
  void SetClickCallback(std::function<void(engine::Vector3)> callback);
  void SetFindPairCallback(std::function<void(PlanetElement*)> callback) { findPairCallback = std::move(callback); }
  void SetPosition(engine::Vector3 position);
  void WantToFindPair();
  void PlayMergeSound();

  void fixed_update() override;
  void on_destroy() override;

 private:
  std::function<void(PlanetElement*)> findPairCallback;
  engine::Handle<TapDragLogic> tapDragLogic;
  engine::Handle<engine::CircleCollider2D> collider;
  int elementId = 0;
  bool active = false;
};

}  // namespace SpaceMergeMinigame
