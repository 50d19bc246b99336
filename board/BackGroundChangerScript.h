#pragma once

#include <cstdint>

#include "board/BoardBackground.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

class PlanetItemWrapper;
namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The change of the board's background from one region to another, which the GUI controller starts and waits
// for. Two layers swap with a zoom-and-fade: towards a lower region the old picture and the board fly at the
// viewer and fade; towards a higher one the new picture comes in from close up while the board shrinks away. It
// also shows the planet's picture in its region and the planet's particles in region 0.
class BackGroundChangerScript : public engine::Component {
  ENGINE_COMPONENT(BackGroundChangerScript, "BackGroundChangerScript")

 public:
  static constexpr float LowerRegionScale = 3;
  static constexpr float HigherRegionStartScale = 5;
  static constexpr float HigherRegionBoardScale = 0.1f;
  // The region whose picture shows the planet; region 1 on an event world's reward planet.
  static constexpr int PlanetPictureRegion = 3;
  static constexpr int EventPlanetPictureRegion = 1;
  static constexpr std::int32_t TopLayerOrder = BoardBackground::SortingOrder + 10;
  static constexpr std::int32_t BottomLayerOrder = BoardBackground::SortingOrder;

  // Once, when a change has finished; cleared before it is raised.
  engine::Event<> BackGroundChangedEvent;

  // The two layers (each under its own node, which the change scales), the planet's picture, and the parent of
  // the board's objects; set by the scene.
  engine::Handle<BoardBackground> backGroundAboveImage;
  engine::Handle<BoardBackground> backGroundUnderImage;
  engine::Handle<engine::SpriteRenderer> planetImage;
  engine::Handle<engine::Transform> gameObjectsTransform;
  engine::Ease easeAnimate = engine::Ease::InOutSine;

  void Init();
  // Without animation, or to the region shown, the change ends before this returns.
  void StartChangeRegion(int idNewRegion, bool withAnim, float timeAnim);
  void EndChange();
  void HandleParticles(PlanetItemWrapper* planet, int planetId, int regionId);
  bool IsChanging() const { return changingSequence.is_active(); }
  engine::GameObject* GetParticles() const { return particleSystem.get(); }

  void on_destroy() override;

 private:
  engine::Transform* AboveTransform() const;
  engine::Transform* UnderTransform() const;
  engine::SpriteRenderer* AboveSprite() const;
  engine::SpriteRenderer* UnderSprite() const;
  void SetOrders(bool aboveOnTop);
  void PutPlanetPictureUnder(engine::Transform* layer, bool shown);
  void PlanetChangedHandler();

  engine::Sequence changingSequence;
  engine::Handle<engine::GameObject> particleSystem;
  int lastParticlePlanetId = -1;
  bool subscribed = false;
};
