#include "platform/AchievementBanner.h"

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/framework/EventController.h"
#include "events/framework/GameEventSystem.h"
#include "goals/achievements/AchievementDataBase.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/localization/TranslatedFormat.h"
#include "kit/popups/BasePopup.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupSystem.h"
#include "platform/OverlayCanvas.h"

namespace platform {

namespace {
// Above the game's popups, below the stand-ins' full-screen questions.
constexpr int kSortingOrder = 900;
// The notice's height and its distance from the edge, on the 1080 x 1920 reference.
constexpr float kBandHeight = 150, kBandEdge = 15;
// How far down an event world's counters, progress and buttons reach, on the same reference.
constexpr float kWorldTop = 390;

// An event world fills the top of the screen with its own counters, which the notice leaves readable.
bool WorldOnScreen() {
  for (TypeGameEvent type : GameEventSystem::GetAvailableGameEvents()) {
    EventController* controller = GameEventSystem::GetGameEventController(type);
    if (controller && controller->game_object()->active_in_hierarchy()) return true;
  }
  return false;
}

// Keys waiting for the banner on screen to go: one notice at a time, never a stack over the screen.
std::deque<std::string>& Waiting() {
  static std::deque<std::string> waiting;
  return waiting;
}
engine::Handle<engine::GameObject>& Current() {
  static engine::Handle<engine::GameObject> current;
  return current;
}
[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("AchievementBanner", [] {
  Waiting().clear();
  Current().reset();
});

// Whether an open popup's window reaches into the band over the top bar.
bool TallPopupOpen(engine::Transform& root) {
  PopupController* popups = PopupSystem::Controller();
  auto* rect = root.game_object()->get_component<engine::RectTransform>();
  auto* canvas = root.game_object()->get_component<engine::Canvas>();
  if (!popups || !rect || !canvas) return false;
  // A little room under the band: a cross touching it would still read as covered.
  const float bandBottom = rect->screen_rect().y_max() - (kBandEdge + kBandHeight + 20) * canvas->scale_factor();
  for (BasePopup* popup : popups->ActivePopups())
    if (popup->windowRectTransform && popup->windowRectTransform->screen_rect().y_max() > bandBottom) return true;
  return false;
}

// The strip of one notice on the banner's canvas: one level's name, or, for `count` levels at once, how many.
engine::GameObject* AddStrip(engine::Transform& root, const std::string& key, std::size_t count = 1) {
  std::string name = key;
  std::string icon = "ui/icons/achievements";
  if (count > 1) {
    name = TranslatedFormat("achievementsUnlocked", {std::to_string(count)});
  } else {
    for (const auto& group : AchievementDataBase::Current().All) {
      const int32_t level = group.GetLevelByKey(key);
      if (level < 0) continue;
      name = group.GetNameOfAchievment(level);
      icon = group[level].Icon;
      break;
    }
  }
  // Over the top bar, which it hides for a moment: below it begin the popups' titles and close crosses. A popup
  // as tall as the screen has them up there, so the notice goes to the bottom edge then; in an event world it
  // goes under the world's counters.
  auto* strip = engine::RectTransform::create("Strip", &root);
  strip->set_size({940, kBandHeight});
  const bool low = TallPopupOpen(root);
  strip->set_anchors({0.5f, low ? 0.f : 1.f}, {0.5f, low ? 0.f : 1.f});
  const float centre = kBandEdge + kBandHeight / 2;
  strip->set_anchored_position({0, low ? centre : -centre - (WorldOnScreen() ? kWorldTop : 0)});
  auto* stripImage = strip->game_object()->add_component<engine::ui::Image>();
  stripImage->color = engine::Color{0.12f, 0.1f, 0.25f, 0.92f};
  stripImage->raycast_target = false;
  auto* picture = engine::RectTransform::create("Icon", strip->transform());
  picture->set_size({120, 120});
  picture->set_anchored_position({-380, 0});
  auto* pictureImage = picture->game_object()->add_component<engine::ui::Image>();
  pictureImage->sprite = ArtList::GetSprite(icon);
  pictureImage->preserve_aspect = true;
  pictureImage->raycast_target = false;
  if (count > 1) {
    AddOverlayText(strip->transform(), "Name", name, {70, 0}, {720, 90}, 46)->min_font_size = 30;
    return strip->game_object();
  }
  AddOverlayText(strip->transform(), "Title", Localizator::Translate("achievementUnlocked"), {70, 36}, {720, 56}, 34)
      ->min_font_size = 24;
  AddOverlayText(strip->transform(), "Name", name, {70, -30}, {720, 70}, 46)->min_font_size = 30;
  return strip->game_object();
}

// Shows each notice for its time (real time: a paused game still shows it), then after a short gap the next one,
// and goes when none is left. A backlog (a start that unlocks many levels at once) shows as one notice of how many
// came, so the notices never hold the top bar for minutes.
class BannerTurn : public engine::Component {
  ENGINE_COMPONENT(BannerTurn, "Platform.AchievementBannerTurn")

 public:
  static constexpr float GapSeconds = 0.25f;

  void update() override {
    left -= engine::Time::unscaled_delta_time();
    if (left > 0) return;
    if (strip) {
      engine::Object::destroy(strip.get());
      strip.reset();
      if (Waiting().empty()) {
        engine::Object::destroy(game_object());
        Current().reset();
        return;
      }
      left = GapSeconds;
      return;
    }
    if (Waiting().empty()) return;
    if (Waiting().size() > 1) {
      strip = AddStrip(*transform(), {}, Waiting().size())->handle();
      Waiting().clear();
    } else {
      strip = AddStrip(*transform(), Waiting().front())->handle();
      Waiting().pop_front();
    }
    left = AchievementBanner::ShownSeconds;
  }

  engine::Handle<engine::GameObject> strip;
  float left = AchievementBanner::ShownSeconds;
};

}  // namespace

void AchievementBanner::Show(const std::string& key) {
  if (Current()) {
    Waiting().push_back(key);
    return;
  }
  engine::RectTransform* root = OpenOverlayCanvas(ObjectName, kSortingOrder, engine::Color{0, 0, 0, 0});
  // The game goes on under the banner.
  if (auto* back = root->transform()->find("Backdrop"))
    if (auto* image = back->game_object()->get_component<engine::ui::Image>()) image->raycast_target = false;
  auto* turn = root->game_object()->add_component<BannerTurn>();
  turn->strip = AddStrip(*root->transform(), key)->handle();
  Current() = root->game_object()->handle();
}

}  // namespace platform
