/*
 * Makes moons by copying a hidden model and swings each along a line through the planet's centre.
 * SetRank stops the old tweens, makes or reuses the moons and hands them to Animate, which grows a
 * moon and then starts its looping swing. At both ends of the swing EndOfLeg changes the moon's
 * place among its siblings, so that it passes in front, then behind.
 */
#include "events/planets/GameEventPlanetMoon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void GameEventPlanetMoon::SetRank(const std::vector<int>& ranks) {
  Stop();
  if (moonImage) moonImage->game_object()->set_active(false);
  auto* own = game_object()->get_component<engine::RectTransform>();
  if (own) own->set_anchored_position({0, 0});
  game_object()->set_active(true);
  // With an equal count the existing moons are reused; otherwise they are destroyed and both lists
  // are cleared to the new length, so that an index means the same moon in each.
  if (ranks.size() != moons.size()) {
    for (const engine::Handle<engine::ui::Image>& moon : moons)
      if (moon) engine::Object::destroy(moon->game_object());
    moons.assign(ranks.size(), {});
    moonTransforms.assign(ranks.size(), {});
  }
  orbiterOver.assign(ranks.size(), false);
  engine::Transform* parent = transform()->parent();
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    const int rank = ranks[i];
    if (rank < 0 || rank > 9) continue;
    orbiterOver[i] = true;
    if (!moons[i] && moonImage) {
      // The copy goes under this object's parent, where it can be ordered in front of or behind
      // its siblings; without a parent it goes under this object.
      engine::GameObject* made =
          engine::Templates::instantiate(*moonImage->game_object(), parent ? parent : transform());
      if (moonTransform) made->transform().set_position(moonTransform->transform()->position());
      moons[i] = engine::Handle<engine::ui::Image>(made->get_component<engine::ui::Image>());
      moonTransforms[i] = engine::Handle<engine::RectTransform>(made->get_component<engine::RectTransform>());
    }
    if (!moons[i]) continue;
    const std::size_t picture = static_cast<std::size_t>(std::min(rank, 3));
    if (picture < moonSprites.size()) moons[i]->sprite = moonSprites[picture];
    moons[i]->game_object()->set_active(true);
    // Animate takes the moon's current position as the centre of its orbit, so a reused moon must
    // first be put back from wherever its last swing left it.
    moons[i]->transform()->set_local_position(transform()->local_position());
    Animate(i, ranks.size());
  }
}

void GameEventPlanetMoon::Animate(std::size_t index, std::size_t count) {
  engine::Handle<engine::RectTransform> moon = moonTransforms[index];
  if (!moon) return;
  const engine::Vector2 centre = moon->anchored_position();
  const engine::Vector2 orbit{orbitVector.x, orbitVector.y};
  // With centre (0, 0) and the default orbit (100, 100) the moon swings from (-100, -100) to (100,
  // 100) and back, 4 seconds each way.
  moon->set_anchored_position(centre - orbit);
  moon->transform()->set_local_scale({0, 0, 1});
  auto setter = [moon](engine::Vector2 p) {
    if (moon) moon->set_anchored_position(p);
  };
  auto getter = [moon] { return moon ? moon->anchored_position() : engine::Vector2{}; };
  engine::Handle<GameEventPlanetMoon> self(this);
  auto orbitLegs = engine::tweens::sequence();
  orbitLegs
      .append(engine::tweens::to<engine::Vector2>(getter, setter, centre + orbit, LegTime)
                  .with_ease(engine::Ease::InOutSine)
                  .on_complete([self, index] {
                    if (self) self->EndOfLeg(index);
                  }))
      .append(engine::tweens::to<engine::Vector2>(getter, setter, centre - orbit, LegTime)
                  .with_ease(engine::Ease::InOutSine)
                  .on_complete([self, index] {
                    if (self) self->EndOfLeg(index);
                  }))
      .with_loops(-1);
  engine::Tween orbitTween = orbitLegs.as_tween();
  orbitTween.pause();
  // Four moons start to grow after 0, 2, 4 and 6 seconds; as a full swing also takes 8 seconds,
  // they end up evenly spread along it.
  const float delay = static_cast<float>(index) * StartSpread / static_cast<float>(count);
  tweens.push_back(orbitTween);
  tweens.push_back(engine::tweens::scale(*moon->transform(), engine::Vector3{1, 1, 1}, GrowTime)
                       .with_delay(delay)
                       .with_ease(engine::Ease::OutBounce)
                       .on_complete([orbitTween]() mutable { orbitTween.play(); }));
}

void GameEventPlanetMoon::EndOfLeg(std::size_t index) {
  if (index >= moons.size() || !moons[index]) return;
  // Over the planet on one leg, behind it on the next.
  orbiterOver[index] = !orbiterOver[index];
  // The flag starts true, so the first end of a leg sends the moon behind and the second brings it
  // forward again.
  if (orbiterOver[index]) {
    moons[index]->transform()->set_as_last_sibling();
  } else {
    moons[index]->transform()->set_as_first_sibling();
  }
}

void GameEventPlanetMoon::Stop() {
  for (engine::Tween& tween : tweens) tween.kill();
  tweens.clear();
  for (std::size_t i = 0; i < moons.size(); ++i) {
    if (!moons[i]) continue;
    moons[i]->transform()->set_as_first_sibling();
    if (i < orbiterOver.size()) orbiterOver[i] = true;
  }
}
