#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

// How one creature is drawn: its sprites and level text, their drawing orders kept in step with its height on the
// board (lower creatures cover higher ones), and its effects: show and fade-out, the one-time light, the mutant
// colouring, the mega tap's glow and the reward flash.
class CatsRenderingLogic : public engine::Component {
  ENGINE_COMPONENT(CatsRenderingLogic, "CatsRenderingLogic")

 public:
  // Orders of the layers above the base, which falls by one per thousandth of a unit of height.
  static constexpr int BaseOrder = 20000;
  enum Layer { ShadowLayer = 0, BodyLayer = 1, MutantLayer = 2, LightLayer = 3, MarkerLayer = 4, GlareLayer = 5 };
  // The mega tap's glow sits above every creature.
  static constexpr int GlowOrder = 30000;
  // Height a creature moves before its orders are recomputed.
  static constexpr float ResortStep = 0.1f;

  // The orders and z were recomputed.
  engine::Event<> ChangedPositionEvent;

  engine::Handle<engine::SpriteRenderer> catSprite;
  engine::Handle<engine::SpriteRenderer> catMutagenEffectSprite;
  engine::Handle<engine::SpriteRenderer> shadowSprite;
  engine::Handle<engine::SpriteRenderer> lightSprite;
  engine::Handle<engine::TextMesh> textMesh;
  engine::Handle<engine::SpriteRenderer> upgradeSprite;
  engine::Handle<engine::SpriteRenderer> blickUpgradeSprite;
  engine::Handle<engine::SpriteRenderer> x10glowEffect;
  engine::Handle<engine::SpriteRenderer> catOverlayImage;

  void Init();
  void ShowCat();
  // Fades body, shadow and text out over `time`, then calls back (at once for 0).
  void HideCat(float time, std::function<void()> callback);
  void SetVisibleLight(bool value);
  void SetVisibleShadow(bool value);
  void SetVisibleText(bool value);
  void SetLevelText(const std::string& value);
  void SetCatSprite(const engine::Sprite& sprite);
  void StartMutagenColoring();
  void StopMutagenColoring();
  void StopMutagenRightNow();
  void SetX10GlowEffect();
  void SetRewardEffect();
  void SwitchToExampleCat(bool value);
  void ChangedPosition();

  float LastYPosition() const { return lastYPosition; }
  int MainOrder() const { return mainOrder; }
  float GlowAlpha() const;

  void fixed_update() override;
  void late_update() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  void SetOrder(const engine::Handle<engine::SpriteRenderer>& sprite, int order);
  // a: the height in thousandths of a unit, rounded half to even.
  void ApplyOrders(int a);

  float lastYPosition = 0;
  int mainOrder = 0;
  engine::Vector3 baseLossyScaleText{1, 1, 1};
  engine::Vector3 baseScale{1, 1, 1};
  engine::Sequence lightingSequence;
  engine::Sequence mutagenSequence;
  engine::Tween hiding;
  engine::Tween overlayFade;
};
