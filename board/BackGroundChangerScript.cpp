/*
 * Moves the board's background from one region's picture to another's with two stacked layers.
 * Init subscribes to planet changes and puts the above layer on top. StartChangeRegion paints the
 * old region on the above layer and the new one on the under layer, then animates their parent
 * nodes, the board and the fades in one sequence. EndChange copies the result to the above layer,
 * restores scales, alphas and orders, and raises the finish event. The planet's current region
 * must still be the old one when a change starts, since it decides the direction.
 */
#include "board/BackGroundChangerScript.h"

#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr engine::Vector2 kPlanetPixels{256, 256};
// The planet stands small in the sky of its region's picture, clear of the top bar.
constexpr float kPlanetPixelsPerUnit = 170;
// Applied as a local position, so it is relative to the layer node that holds the picture.
constexpr engine::Vector3 kPlanetPosition{1.3f, 3.2f, 0};

// A planet missing from the database is treated as an ordinary one.
bool IsEventRewardPlanet(int planetId) {
  const PlanetData* data = PlanetsDB::Current().GetPlanet(planetId);
  return data && data->IsEventRewardPlanet;
}

int PlanetPictureRegionOf(int planetId) {
  return IsEventRewardPlanet(planetId) ? BackGroundChangerScript::EventPlanetPictureRegion
                                       : BackGroundChangerScript::PlanetPictureRegion;
}

// The parent is what gets scaled, not the layer's own node: BoardBackground rewrites its own scale
// in late_update and would overwrite an animation there.
engine::Transform* LayerOf(const engine::Handle<BoardBackground>& layer) {
  return layer ? layer->transform()->parent() : nullptr;
}

engine::SpriteRenderer* PictureOf(const engine::Handle<BoardBackground>& layer) {
  return layer ? layer->background.get() : nullptr;
}

void ShowPicture(engine::SpriteRenderer* sprite, int planetId, int region) {
  if (!sprite) return;
  auto picture = PlanetArt::RegionBackground(planetId, region);
  // The planets database's empty picture: nothing is drawn.
  sprite->set_sprite(picture ? *picture : engine::Sprite{});
}

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
  if (sprite) sprite->set_alpha(alpha);
}

// The tween captures a handle instead of the reference, because the sprite may be destroyed during
// the fade. The getter, the setter and the alive_while condition all test it.
engine::Tween Fade(engine::SpriteRenderer& sprite, float to, float seconds) {
  engine::Handle<engine::SpriteRenderer> target(&sprite);
  return engine::tweens::to<float>([target] { return target ? target->alpha() : 0.f; },
                                   [target](float v) {
                                     if (target) target->set_alpha(v);
                                   },
                                   to, seconds)
      .alive_while([target] { return static_cast<bool>(target); });
}
}  // namespace

engine::Transform* BackGroundChangerScript::AboveTransform() const { return LayerOf(backGroundAboveImage); }
engine::Transform* BackGroundChangerScript::UnderTransform() const { return LayerOf(backGroundUnderImage); }
engine::SpriteRenderer* BackGroundChangerScript::AboveSprite() const { return PictureOf(backGroundAboveImage); }
engine::SpriteRenderer* BackGroundChangerScript::UnderSprite() const { return PictureOf(backGroundUnderImage); }

void BackGroundChangerScript::Init() {
  // A repeated Init does not subscribe twice. Without a planet list the flag stays false, so a
  // later Init can still subscribe.
  if (!subscribed && PlayerData::DataPlanets) {
    subscribed = true;
    subscribe(PlayerData::DataPlanets->OnPlanetChanged, [this] { PlanetChangedHandler(); });
  }
  SetOrders(true);
  PlanetChangedHandler();
}

void BackGroundChangerScript::on_destroy() {
  // The tweens work on other nodes, so a running change has to be stopped when this component
  // goes.
  if (changingSequence.is_active()) changingSequence.kill();
  changingSequence = {};
  BackGroundChangedEvent.clear();
}

void BackGroundChangerScript::PlanetChangedHandler() {
  PlanetItemWrapper* planet = CurrentPlanet();
  engine::SpriteRenderer* picture = planetImage.get();
  if (!planet || !picture) return;
  const PlanetData* data = PlanetsDB::Current().GetPlanet(planet->GetIdPlanet());
  // A planet with no picture name keeps the sprite already set; its place and visibility are still
  // updated below.
  if (data && !data->PlanetSprite.empty())
    picture->set_sprite(PlanetArt::BoardPicture(data->PlanetSprite, kPlanetPixels, kPlanetPixelsPerUnit));
  PutPlanetPictureUnder(AboveTransform(), planet->GetIdCurrentRegion() == PlanetPictureRegionOf(planet->GetIdPlanet()));
}

// The top layer draws at -31990 and the bottom one at -32000. The planet's picture gets -31989 or
// -31999, so on the bottom layer it stays hidden behind an opaque top picture.
void BackGroundChangerScript::SetOrders(bool aboveOnTop) {
  // The layer on top draws later; the planet's picture draws just over the layer that holds it.
  if (engine::SpriteRenderer* above = AboveSprite())
    above->set_sorting_order(aboveOnTop ? TopLayerOrder : BottomLayerOrder);
  if (engine::SpriteRenderer* under = UnderSprite())
    under->set_sorting_order(aboveOnTop ? BottomLayerOrder : TopLayerOrder);
  if (engine::SpriteRenderer* picture = planetImage.get()) {
    const engine::Transform* holder = picture->transform()->parent();
    const bool inAbove = holder && holder == AboveTransform();
    // The two flags are equal exactly when the picture's holder is the layer on top: held by above
    // with above on top, or not held by above with under on top.
    picture->set_sorting_order((inAbove == aboveOnTop ? TopLayerOrder : BottomLayerOrder) + 1);
  }
}

// A null layer leaves the picture with its present parent; position, visibility and order are
// still set.
void BackGroundChangerScript::PutPlanetPictureUnder(engine::Transform* layer, bool shown) {
  engine::SpriteRenderer* picture = planetImage.get();
  if (!picture) return;
  if (layer && picture->transform()->parent() != layer) picture->transform()->set_parent(layer, false);
  picture->transform()->set_local_position(kPlanetPosition);
  picture->game_object()->set_active(shown);
  const engine::SpriteRenderer* above = AboveSprite();
  // The picture's order depends on its holder, so it is worked out again after a move. Which layer
  // is on top is read back from the above sprite, so that calling this does not swap the layers.
  const bool onTop = !above || above->sorting_order() == TopLayerOrder;
  SetOrders(onTop);
}

void BackGroundChangerScript::StartChangeRegion(int idNewRegion, bool withAnim, float timeAnim) {
  PlanetItemWrapper* planet = CurrentPlanet();
  // Without a planet there is nothing to show, but the finish event is still raised for whoever
  // waits on it.
  if (!planet) {
    EndChange();
    return;
  }
  // An earlier sequence has to stop first, or two would write the same scales and alphas.
  if (changingSequence.is_active()) changingSequence.kill();
  changingSequence = {};
  const int planetId = planet->GetIdPlanet();
  const int current = planet->GetIdCurrentRegion();
  engine::SpriteRenderer* above = AboveSprite();
  engine::SpriteRenderer* under = UnderSprite();
  // The above layer is painted with the region being left, so the animation starts from the old
  // picture.
  ShowPicture(above, planetId, current);
  const bool planetRegion = idNewRegion == PlanetPictureRegionOf(planetId);
  // On the way to the planet's region the picture rides on the under layer, together with the new
  // background. On the way out it stays on the above layer and leaves with the old one.
  if (planetRegion) PutPlanetPictureUnder(UnderTransform(), true);
  HandleParticles(planet, planetId, idNewRegion);

  if (!withAnim) {
    // The above layer takes the new picture directly, so the under layer has nothing to show.
    if (under) under->set_sprite(engine::Sprite{});
    ShowPicture(above, planetId, idNewRegion);
    // Also off when the board comes back to another region of the planet.
    PutPlanetPictureUnder(AboveTransform(), planetRegion);
    return;
  }
  ShowPicture(under, planetId, idNewRegion);
  // Both layers now hold the same picture, so there is nothing to animate and the change finishes
  // within this call.
  if (idNewRegion == current) {
    EndChange();
    return;
  }
  engine::Transform* aboveLayer = AboveTransform();
  engine::Transform* underLayer = UnderTransform();
  // Every step is joined, not appended, so the scales and fades run together for timeAnim seconds.
  changingSequence = engine::tweens::sequence();
  if (idNewRegion < current) {
    // The old region flies toward the viewer and opens onto the new one.
    if (aboveLayer)
      changingSequence.join(engine::tweens::scale(*aboveLayer, LowerRegionScale, timeAnim).with_ease(easeAnimate));
    if (engine::Transform* board = gameObjectsTransform.get())
      changingSequence.join(engine::tweens::scale(*board, LowerRegionScale, timeAnim).with_ease(easeAnimate));
    if (above) changingSequence.join(Fade(*above, 0, timeAnim).with_ease(easeAnimate));
  } else {
    // The new region comes in from close up while the board shrinks away.
    SetOrders(false);
    if (underLayer) {
      // Set before the tween is made, as it supplies just the end value: the layer shrinks from 5
      // to 1.
      underLayer->set_local_scale({HigherRegionStartScale, HigherRegionStartScale, HigherRegionStartScale});
      changingSequence.join(engine::tweens::scale(*underLayer, 1.f, timeAnim).with_ease(easeAnimate));
    }
    if (under) {
      // The under layer is on top in this direction, so it must start transparent or it would
      // cover the old picture at once.
      under->set_alpha(0);
      changingSequence.join(Fade(*under, 1, timeAnim).with_ease(easeAnimate));
    }
    if (engine::Transform* board = gameObjectsTransform.get())
      changingSequence.join(engine::tweens::scale(*board, HigherRegionBoardScale, timeAnim).with_ease(easeAnimate));
  }
  // The callback holds a handle, so a sequence that completes after this component is gone does
  // nothing.
  engine::Handle<BackGroundChangerScript> self(this);
  changingSequence.on_complete([self] {
    if (self) self->EndChange();
  });
}

void BackGroundChangerScript::EndChange() {
  // Let go before the handlers run, so IsChanging is false for them and a change started from a
  // handler does not kill the sequence that is just completing.
  changingSequence = {};
  engine::SpriteRenderer* above = AboveSprite();
  engine::SpriteRenderer* under = UnderSprite();
  SetOrders(true);
  // The copy comes before the alphas and scales are reset, so the above layer returns to full view
  // with the new picture and not the old one.
  if (above && under) above->set_sprite(under->sprite());
  SetAlpha(above, 1);
  SetAlpha(under, 1);
  for (engine::Transform* node : {gameObjectsTransform.get(), AboveTransform(), UnderTransform()})
    if (node) node->set_local_scale({1, 1, 1});
  // Cleared before it runs, so a handler that starts the next change subscribes afresh.
  engine::Event<> changed = BackGroundChangedEvent;
  BackGroundChangedEvent.clear();
  changed.invoke();
  // The step above has made the new region the current one.
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  // Brings the planet's picture back from the under layer, where a change to its region had put
  // it, and hides it if the region now current is another one.
  PutPlanetPictureUnder(AboveTransform(), planet->GetIdCurrentRegion() == PlanetPictureRegionOf(planet->GetIdPlanet()));
}

// Particles show in region 0. Elsewhere they are switched off but kept, so coming back to region 0
// on the same planet reuses them; another planet's are destroyed and made anew.
void BackGroundChangerScript::HandleParticles(PlanetItemWrapper* planet, int planetId, int regionId) {
  if (regionId != 0) {
    if (particleSystem) particleSystem->set_active(false);
    return;
  }
  if (planetId != lastParticlePlanetId) {
    if (particleSystem) engine::Object::destroy(particleSystem.get());
    particleSystem = {};
    lastParticlePlanetId = planetId;
  }
  // Still empty if an earlier attempt found no template, so each later call for region 0 tries
  // again.
  if (!particleSystem) {
    const PlanetData* data = planet ? PlanetsDB::Current().GetPlanet(planetId) : nullptr;
    if (!data || data->ParticlesPrefab.empty() || !engine::Templates::has(data->ParticlesPrefab)) return;
    engine::GameObject* made = engine::Templates::instantiate(data->ParticlesPrefab, gameObjectsTransform.get());
    if (!made) return;
    particleSystem = made->handle();
  }
  particleSystem->set_active(true);
}
