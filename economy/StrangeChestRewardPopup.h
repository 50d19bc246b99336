#pragma once

#include <optional>
#include <vector>

#include "core/data/TypeRace.h"
#include "economy/StrangeChestRewardItem.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// What the strange chest brought, one row at a time: the next button steps through the rows under a "1/N"
// counter; after the last one the counter hides and the finish button shows.
class StrangeChestRewardPopup : public PlainPopup {
  ENGINE_COMPONENT(StrangeChestRewardPopup, "GuiScripts.Popups.StrangeChestRewardPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/StrangeChestRewardPopup";
  static void RegisterTemplate();

  // The row shown: its picture and its amount.
  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::GameObject> nextButton;
  engine::Handle<engine::GameObject> finishButton;
  engine::Handle<engine::Text> counterRewardText;
  std::optional<engine::Sprite> coinSprite;
  std::optional<engine::Sprite> diamondSprite;
  std::optional<engine::Sprite> x2CoinsSprite;

  void SetRewards(std::vector<StrangeChestRewardItem> list);
  void ShowNext();
  int GetCurrentIndex() const { return currentIndex; }

  void on_destroy() override;

 protected:
  void Disposing() override;

 private:
  void ShowRow(const StrangeChestRewardItem& row);
  void ShowCreature(int idCreature, double count);

  std::vector<StrangeChestRewardItem> rewardList;
  int currentIndex = 0;
  TypeRace actualRace = TypeRace::Simple;
  // Disposing runs twice; the resources go once.
  bool released = false;
};
