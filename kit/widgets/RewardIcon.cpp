/*
 * Picks the reward's picture out of the cell's images by position, then animates it apart from the
 * cell. SetType must have found the picture before Collect can fly it; without one, Collect just
 * hides the cell. The flight works through handles, so it ends quietly if the picture is destroyed
 * on the way.
 */
#include "kit/widgets/RewardIcon.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

// Children in hierarchy order, the hidden ones too.
void Images(engine::GameObject& object, std::vector<engine::ui::Image*>& out) {
  for (engine::ui::Image* image : object.get_components<engine::ui::Image>()) out.push_back(image);
  engine::Transform& t = object.transform();
  for (std::size_t i = 0; i < t.child_count(); ++i) Images(*t.child(i)->game_object(), out);
}

}  // namespace

void RewardIcon::SetType(TypeMoney type) {
  std::vector<engine::ui::Image*> images;
  Images(*game_object(), images);
  // Coin gives index 0, Diamond 1. A type outside the list, or fewer than two images, leaves the
  // picture and the handle as they were.
  const int index = static_cast<int>(type) - 1;
  if (images.size() < 2 || index < 0 || index >= static_cast<int>(iconSprites.size())) return;
  images[1]->sprite = iconSprites[index];
  reward = engine::Handle<engine::RectTransform>(images[1]->game_object()->get_component<engine::RectTransform>());
}

void RewardIcon::Collect(engine::Canvas& rewardCanvas) {
  engine::RectTransform* picture = reward.get();
  if (picture) {
    engine::Transform& t = *picture->transform();
    // Moved out before the cell is switched off below, or the picture would vanish with it.
    t.set_parent(rewardCanvas.transform(), true);
    // Two passes of 1.1 s, there and back, fill the 2.2 s of the flight.
    engine::tweens::scale(t, 1.f, 1.1f).with_ease(engine::Ease::InOutExpo).with_loops(2, engine::LoopType::Yoyo);
    engine::Handle<engine::RectTransform> place(picture);
    engine::tweens::to<engine::Vector2>([place] { return place ? place->anchored_position() : engine::Vector2{}; },
                                        [place](engine::Vector2 v) {
                                          if (place) place->set_anchored_position(v);
                                        },
                                        FlyTo, 2.2f)
        .with_ease(engine::Ease::InOutQuad)
        .alive_while([place] { return static_cast<bool>(place); })
        .on_complete([place] {
          if (place) place->game_object()->set_active(false);
        });
  }
  game_object()->set_active(false);
}
