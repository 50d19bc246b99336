#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

class Cat;
class CatController;
class TapDragLogic;
namespace engine {
class SpriteRenderer;
}

enum class TypeMutagen : int32_t { FastClicking = 0 };

// The mutagen flask on the board of region 0. Sent, it falls from above the screen onto a random board point and
// waits; a tap on it, or the end of a drag, gives it to the creature under it (the front one), which becomes a
// mutant. Outside region 0 a sent flask waits hidden and shows again, without the fall, when region 0 is back.
class Mutagen : public engine::Component {
  ENGINE_COMPONENT(Mutagen, "Mutagen")

 public:
  // Squared distance from the flask to a creature's centre within which the flask reaches it.
  static constexpr float ReachSquared = 0.28985506f;
  static constexpr float FallSeconds = 0.8f;
  // The flask starts its fall this many times the camera's half height above the board's centre.
  static constexpr float FallStartOfCameraSize = 1.5f;
  static constexpr float HideSeconds = 0.4f;

  // The flask was given to that creature.
  engine::Event<Cat*> MutagenWasUsedEvent;

  engine::Handle<TapDragLogic> tapDragLogic;
  engine::Handle<CatController> catController;
  engine::Handle<engine::SpriteRenderer> mutagenImage;
  std::optional<engine::Sprite> RedSprite, BlueSprite, YellowSprite, GreenSprite;

  // Once, by the scene that makes the flask: the tap-and-drag joins, not draggable.
  void Init();
  void on_destroy() override;

  void SendMutagen(TypeMutagen type);
  void ShowMutagen();
  void HideMutagen(bool withAnimation);
  // Usable: it can be dragged, and a tap or a drop uses it.
  void SetActive(bool value);
  void SetMutagenType(TypeMutagen type);
  // Sent and not used yet, on screen or not.
  bool IsActive() const { return isActive; }
  bool IsUsable() const { return usable; }
  bool IsFalling() const { return fallingTween.is_active(); }
  engine::Vector2 LastPosition() const { return lastPosition; }

 private:
  void TryUsingHandler();

  bool isActive = false;
  bool usable = false;
  engine::Tween fallingTween;
  engine::Tween fadeTween;
  engine::Vector2 lastPosition{0, 0};
  const char useKey = 0;
};
