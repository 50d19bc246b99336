/*
 * Lays out a chest offer and its result, and runs the offer's glows. Fill builds both regions
 * under the window and leaves handles in the popup to the parts that change later. ShowOffer then
 * writes the texts, starts the glows and shows the popup, so Fill has to come first; Disposing
 * stops the animations.
 */
#include "economy/sinks/VideoChestPopup.h"

#include "economy/sinks/RewardDisplay.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

engine::ui::Image* VideoChestPopup::Fill(VideoChestPopup& popup, engine::RectTransform& window,
                                         const std::array<std::optional<engine::Sprite>, 3>& icons) {
  engine::Handle<VideoChestPopup> self(&popup);
  engine::RectTransform* offer = AddRegion(window, "MainRegion");
  PopupTemplates::AddText(*offer, "rewardChestTitle", {0, 500}, {820, 110}, 56);
  engine::ui::Image* glow = PopupTemplates::AddPicture(*offer, "ChestGlow", {0, 290}, {420, 420}, "ui/popup/rays");
  // The glow starts transparent; ShowOffer hands it to the animation.
  glow->set_alpha(0);
  popup.chestGlow = engine::Handle<engine::ui::Image>(glow);
  PopupTemplates::AddPicture(*offer, "Chest", {0, 290}, {260, 260}, "board/premium-box");
  for (int i = 0; i < 3; ++i) {
    // The rows sit 120 apart, at y = 60, -60 and -180.
    const float y = 60.f - 120.f * static_cast<float>(i);
    engine::ui::Image* lineGlow =
        PopupTemplates::AddPicture(*offer, ("Glow" + std::to_string(i)).c_str(), {-230, y}, {150, 150}, "effects/glow");
    lineGlow->color = {1, 0.85f, 0.3f, 0};
    // Glows and texts are appended in row order, and ShowOffer matches texts to lines by that
    // index. A second Fill on the same popup would append three more of each.
    popup.rewardsGlows.emplace_back(lineGlow);
    PopupTemplates::AddPicture(*offer, ("Icon" + std::to_string(i)).c_str(), {-230, y}, {100, 100})->sprite =
        icons[static_cast<std::size_t>(i)];
    engine::Text* text = PlainWidgets::Text(*offer, "Line" + std::to_string(i), "", {90, y}, {540, 100}, 48);
    text->color = PopupTemplates::InkColor;
    text->alignment = engine::TextAlign::Left;
    // A long range ("105.94K - 529.7K") stays on its line, shrunk a little, instead of wrapping onto the next.
    text->wrap = false;
    text->min_font_size = 34;
    popup.mainRewardsTexts.emplace_back(text);
  }
  AddOfferButtons(popup, *offer, -440);

  engine::RectTransform* result = AddRegion(window, "RewardRegion");
  PopupTemplates::AddText(*result, "rewardChestDone", {0, 500}, {820, 110}, 56);
  engine::ui::Image* rays = PopupTemplates::AddPicture(*result, "Glow", {0, 150}, {520, 520}, "ui/popup/rays");
  popup.rewardImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*result, "Reward", {0, 150}, {300, 300}));
  engine::Text* amount = PlainWidgets::Text(*result, "Amount", "", {0, -180}, {800, 120}, 72);
  amount->color = PopupTemplates::InkColor;
  popup.rewardText = engine::Handle<engine::Text>(amount);
  // The callback holds a handle instead of the reference, so a press after the popup is gone does
  // nothing.
  AddResultOk(popup, *result, -440, [self] {
    if (self) self->Close();
  });
  return rays;
}

void VideoChestPopup::ShowOffer(const std::array<std::string, 3>& lines) {
  // The loop stops at the shorter list, so a popup with fewer text rows leaves the remaining lines
  // unused.
  for (std::size_t i = 0; i < mainRewardsTexts.size() && i < lines.size(); ++i)
    if (mainRewardsTexts[i]) mainRewardsTexts[i]->set_text(lines[i]);
  RewardDisplay::StartOfferGlows(rewardsGlows, chestGlow.get(), animationEffects, chestGlowTween);
  BasePopup::Show();
}

void VideoChestPopup::Disposing() {
  // The line glows repeat endlessly, so they have to be stopped explicitly when the popup goes.
  animationEffects.kill();
  chestGlowTween.kill();
}
