/*
 * Builds a burst of reward icons in code and plays it with tweens. Create makes sure the template
 * exists and instantiates it, Init stores the reward kind and hands the icons their picture, and
 * MoveObjects sends them to the point from Target while the image from Glow flares. Init has to
 * come before MoveObjects, since target and glow are both chosen from the stored reward.
 * MoveObjects also schedules the object's own destruction, so a caller that keeps it should hold a
 * handle.
 */
#include "economy/RewardObjectsAnimation.h"

#include "economy/MoneyVisual.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "kit/IMainScreen.h"
#include "kit/IMainWindow.h"
#include "kit/art/ArtList.h"

namespace {

IMainWindow* Window() {
  IMainScreen* gui = IMainScreen::Instance();
  return gui ? gui->GetMainGameWindow() : nullptr;
}

// The tween reads and writes alpha through the handle, and alive_while ends it once the image is
// gone, so a fade can outlast whoever started it.
engine::Tween FadeTo(engine::Handle<engine::ui::Image> image, float alpha, float time) {
  return engine::tweens::to<float>([image] { return image ? image->alpha() : 0.f; },
                                   [image](float a) {
                                     if (image) image->set_alpha(a);
                                   },
                                   alpha, time)
      .alive_while([image] { return static_cast<bool>(image); });
}

}  // namespace

void RewardObjectsAnimation::RegisterTemplate() {
  // Create calls this on each use, so a template that is already registered is kept.
  if (engine::Templates::has(TemplatePath)) return;
  engine::Templates::register_template(TemplatePath, [](engine::GameObject& root) {
    root.add_component<engine::RectTransform>()->stretch();
    auto* animation = root.add_component<RewardObjectsAnimation>();
    animation->diamondSprite = ArtList::GetSprite("ui/currency/diamond");
    animation->amberSprite = ArtList::GetSprite("ui/currency/amber");
    for (int i = 0; i < IconCount; ++i) {
      auto* icon = engine::RectTransform::create("Icon" + std::to_string(i), &root.transform());
      icon->set_size({110, 110});
      auto* image = icon->game_object()->add_component<engine::ui::Image>();
      image->preserve_aspect = true;
      image->raycast_target = false;
      animation->rewardObjects.emplace_back(icon);
      animation->rewardObjectsImages.emplace_back(image);
    }
  });
}

RewardObjectsAnimation* RewardObjectsAnimation::Create(engine::Transform* parent) {
  RegisterTemplate();
  engine::GameObject* object = engine::Templates::instantiate_reset(TemplatePath, parent, true);
  if (object) object->set_name("RewardObjectsAnimation");
  return object ? object->get_component<RewardObjectsAnimation>() : nullptr;
}

void RewardObjectsAnimation::Init(TypeReward reward, int gameEvent) {
  typeReward = reward;
  typeGameEvent = gameEvent;
  // Amber and Diamond use the sprites stored by the template; any other kind takes the current
  // coin picture, looked up anew at each Init.
  std::optional<engine::Sprite> picture = reward == TypeReward::Amber     ? amberSprite
                                          : reward == TypeReward::Diamond ? diamondSprite
                                                                          : MoneyVisual::CurrentCoinSprite();
  for (auto& image : rewardObjectsImages)
    if (image) image->sprite = picture;
}

engine::Vector3 RewardObjectsAnimation::Target() const {
  IMainWindow* window = Window();
  if (!window) return {};
  // Overlay canvases stand in screen pixels: the counter's position is already its screen point.
  return typeReward == TypeReward::Diamond ? window->GetDiamondPanelPosition() : window->GetCoinsPanelPosition();
}

engine::ui::Image* RewardObjectsAnimation::Glow() const {
  // Amber asks the plugged-in finder for the glow of its event, so this branch needs no main
  // window.
  if (typeReward == TypeReward::Amber) return amberGlows ? amberGlows(typeGameEvent) : nullptr;
  IMainWindow* window = Window();
  if (!window) return nullptr;
  return typeReward == TypeReward::Diamond ? window->GetDiamondsGlowBackGround() : window->GetCoinsGlowBackGround();
}

void RewardObjectsAnimation::MoveObjects() {
  const engine::Vector3 target = Target();
  // The glow runs on the main window and outlives this animation.
  if (engine::ui::Image* glow = Glow()) {
    // The flare waits 1.5 s, starting just before the icons land at 0.5 + 1.2 = 1.7 s, then rises
    // for 1 s and falls for 1.5 s, ending at 4 s.
    engine::Handle<engine::ui::Image> image(glow);
    engine::Sequence flare = engine::tweens::sequence();
    flare.append_interval(GlowDelay).append(FadeTo(image, 1, GlowUpTime)).append(FadeTo(image, 0, GlowDownTime));
  }
  engine::Random& random = engine::Random::instance();
  for (auto& icon : rewardObjects) {
    if (!icon) continue;
    const float x = random.range(-120.f, 120.f);
    const float y = random.range(-60.f, 60.f);
    engine::Transform& t = *icon->transform();
    engine::Handle<engine::GameObject> iconObject = icon->game_object()->handle();
    engine::Sequence flight = engine::tweens::sequence();
    // The scatter is a local offset around the animation's own origin; the flight uses a world
    // position, because the counter hangs under another parent.
    flight.append(engine::tweens::move_local(t, {x, y, 0}, ScatterTime).with_ease(engine::Ease::OutSine))
        .append(engine::tweens::move(t, target, FlyTime).with_ease(engine::Ease::InSine))
        .alive_while([iconObject] { return static_cast<bool>(iconObject); })
        .on_complete([iconObject] {
          if (iconObject) iconObject->set_active(false);
        });
  }
  // LifeTime equals ScatterTime plus FlyTime (0.5 + 1.2 = 1.7). Lengthen either one and LifeTime
  // must grow too, or the icons are destroyed in mid-flight. The handle covers an animation that
  // went earlier with its parent.
  engine::Handle<engine::GameObject> self = game_object()->handle();
  engine::tweens::delayed_call(LifeTime, [self] {
    if (self) engine::Object::destroy(self.get());
  });
}
