#include "platform/AchievementBanner.h"

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "goals/achievements/AchievementDataBase.h"
#include "platform/OverlayCanvas.h"
#include "ui/Localizator.h"
#include "ui/art/ArtList.h"

namespace platform {

namespace {
// Above the game's popups, below the stand-ins' full-screen questions.
constexpr int kSortingOrder = 900;

// Banners of one cascade stack downwards instead of covering each other.
std::vector<engine::Handle<engine::GameObject>>& Live() {
  static std::vector<engine::Handle<engine::GameObject>> live;
  return live;
}

size_t Shown() {
  std::erase_if(Live(), [](const auto& banner) { return !banner; });
  return Live().size();
}
}  // namespace

void AchievementBanner::Show(const std::string& key) {
  std::string name = key;
  std::string icon = "ui/icons/achievements";
  for (const auto& group : AchievementDataBase::Current().All) {
    const int32_t level = group.GetLevelByKey(key);
    if (level < 0) continue;
    name = group.GetNameOfAchievment(level);
    icon = group[level].Icon;
    break;
  }
  engine::RectTransform* root = OpenOverlayCanvas(ObjectName, kSortingOrder, engine::Color{0, 0, 0, 0});
  // The game goes on under the banner.
  if (auto* back = root->transform()->find("Backdrop"))
    if (auto* image = back->game_object()->get_component<engine::ui::Image>()) image->raycast_target = false;
  auto* strip = engine::RectTransform::create("Strip", root->transform());
  strip->set_size({940, 200});
  strip->set_anchors({0.5f, 1}, {0.5f, 1});
  strip->set_anchored_position({0, -150 - 215 * static_cast<float>(Shown())});
  auto* stripImage = strip->game_object()->add_component<engine::ui::Image>();
  stripImage->color = engine::Color{0.12f, 0.1f, 0.25f, 0.92f};
  stripImage->raycast_target = false;
  auto* picture = engine::RectTransform::create("Icon", strip->transform());
  picture->set_size({140, 140});
  picture->set_anchored_position({-370, 0});
  auto* pictureImage = picture->game_object()->add_component<engine::ui::Image>();
  pictureImage->sprite = ArtList::GetSprite(icon);
  pictureImage->preserve_aspect = true;
  pictureImage->raycast_target = false;
  AddOverlayText(strip->transform(), "Title", Localizator::Translate("achievementUnlocked"), {70, 40}, {720, 70}, 36);
  AddOverlayText(strip->transform(), "Name", name, {70, -35}, {720, 80}, 48);
  Live().push_back(root->game_object()->handle());
  engine::Object::destroy(root->game_object(), ShownSeconds);
}

}  // namespace platform
