/*
 * Builds the reward popup in code and steps through a mission's rewards. SetRewards fills the
 * single view and the final grid up front; ShowNext then refills the single line until the rewards
 * run out, and shows the grid and the finish button instead. A creature's picture may have to wait
 * for its art, so ApplyDataToItem can fill a line later, from a load event. Closing drops such
 * waits and unloads the art of the race held in actualRace.
 */
#include "planets/missions/RewardPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/Templates.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "planets/missions/MissionPayout.h"

namespace {

// A reward line: its picture over its "+amount", the boost mark at its corner.
Rewards::RewardItem* AddLine(engine::Transform* parent, const char* name, engine::Vector2 at, float pictureSize) {
  // With a pictureSize of 240 the line is 300 by 350, the picture's centre 40 above the middle and
  // the count's 130 below it.
  auto* rect = PlainWidgets::Part(name, parent, at, {pictureSize + 60, pictureSize + 110});
  auto* item = rect->game_object()->add_component<Rewards::RewardItem>();
  auto* picture = PlainWidgets::Part("Picture", rect->transform(), {0, 40}, {pictureSize, pictureSize});
  item->rewardImage = engine::Handle<engine::ui::Image>(PlainWidgets::Picture(*picture, nullptr, false));
  auto* count = PlainWidgets::Part("Count", rect->transform(), {0, -pictureSize / 2 - 10}, {pictureSize + 160, 80});
  PlainWidgets::Picture(*count, "ui/hud/counter", false)->preserve_aspect = false;
  auto* label = PlainWidgets::Part("Text", count->transform(), {0, 0}, {pictureSize + 160, 80});
  item->rewardCount = engine::Handle<engine::Text>(PlainWidgets::Label(*label, 52, engine::Color::white()));
  auto* boost = PlainWidgets::Part("Boost", rect->transform(), {pictureSize / 2, pictureSize / 2 + 20}, {90, 90});
  PlainWidgets::Picture(*boost, "ui/icons/x2", false);
  // Hidden until SetBoostValues turns it on; SetValues with a number turns it off again.
  boost->game_object()->set_active(false);
  item->boostContainer = boost->game_object()->handle();
  return item;
}
// Without planet data or a matching planet this gives Simple, the value actualRace also starts
// with.
TypeRace RaceOfLastMainPlanet() {
  PlayerPlanetsDataWrapper* planets = PlayerData::DataPlanets.get();
  PlanetItemWrapper* planet = planets ? planets->GetPlanet(planets->GetIdLastMainPlanet()) : nullptr;
  return planet ? planet->PlanetProgressData->ActualRace() : TypeRace::Simple;
}
}  // namespace

void RewardPopup::RegisterTemplate() {
  // Open calls this each time, so a path registered before returns at once.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<RewardPopup>(
      TemplatePath, {860, 980}, [](RewardPopup& popup, engine::RectTransform& window) {
        // The next button's callback holds this handle instead of the reference, so a press after
        // the popup has gone does nothing.
        engine::Handle<RewardPopup> self(&popup);
        PopupTemplates::AddText(window, "missionRewardTitle", {0, 390}, {780, 110}, 56);

        auto* single = PlainWidgets::Part("Single", window.transform(), {0, 0}, {860, 980});
        popup.singleView = single->game_object()->handle();
        auto* rays = PlainWidgets::Part("Rays", single->transform(), {0, 80}, {520, 520});
        PlainWidgets::Picture(*rays, "ui/popup/rays", false)->color = {1, 0.9f, 0.5f, 0.6f};
        popup.rewardItem = engine::Handle<Rewards::RewardItem>(AddLine(single->transform(), "Reward", {0, 60}, 240));
        popup.counterText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*single, "Counter", {0, -190}, {300, 70}, 44));
        PopupTemplates::AddButton(*single, "missionRewardNext", {0, -370},
                                  [self] {
                                    if (self) self->ShowNext();
                                  })
            ->game_object()
            ->set_name("Next");

        auto* grid = PlainWidgets::Part("Grid", window.transform(), {0, 0}, {860, 980});
        popup.rewardsGrid = grid->game_object()->handle();
        auto* first = PlainWidgets::Part("FirstRow", grid->transform(), {0, 150}, {860, 300});
        // Rewards fill the slots in the order they are added here: the first two share the upper
        // row, and the third sits in the second row, which SetRewards shows only when there are
        // more than two rewards.
        popup.finalRewardItems.emplace_back(AddLine(first->transform(), "Slot0", {-190, 0}, 170));
        popup.finalRewardItems.emplace_back(AddLine(first->transform(), "Slot1", {190, 0}, 170));
        auto* second = PlainWidgets::Part("SecondRow", grid->transform(), {0, -150}, {860, 300});
        popup.secondRewardsRow = second->game_object()->handle();
        popup.finalRewardItems.emplace_back(AddLine(second->transform(), "Slot2", {0, 0}, 170));
        grid->game_object()->set_active(false);

        engine::Button* finish = PopupTemplates::AddOk(popup, window, {0, -370});
        popup.finishButton = finish->game_object()->handle();
        finish->game_object()->set_active(false);
        popup.coinSprite = ArtList::GetSprite("ui/currency/coin");
        popup.diamondSprite = ArtList::GetSprite("ui/currency/diamond");
      });
}

RewardPopup* RewardPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  // The template has to be registered before OpenPopup asks for it.
  RegisterTemplate();
  return popups->OpenPopup<RewardPopup>();
}

// Expects a freshly opened popup: it resets the index and hides the grid, but leaves the single
// view and the finish button as the template set them.
void RewardPopup::SetRewards(std::vector<MissionRewardData> shown, bool boosted) {
  rewards = std::move(shown);
  boostedRewards = boosted;
  currentIndex = 0;
  if (rewardsGrid) rewardsGrid->set_active(false);
  if (secondRewardsRow) secondRewardsRow->set_active(rewards.size() > 2);
  ShowCounter();
  // More rewards than slots fill the slots there are; slots beyond the rewards stay empty.
  for (std::size_t i = 0; i < finalRewardItems.size(); ++i) {
    if (!finalRewardItems[i]) continue;
    finalRewardItems[i]->game_object()->set_active(i < rewards.size());
    if (i < rewards.size()) ApplyDataToItem(finalRewardItems[i], rewards[i]);
  }
  // The first reward now stands both in its slot and in the single line. If it is a creature whose
  // art is still loading, the two lines wait separately, each with its own callback.
  if (!rewards.empty()) ApplyDataToItem(rewardItem, rewards[0]);
}

void RewardPopup::ShowNext() {
  ++currentIndex;
  // With 3 rewards the index runs 0, 1, 2, and the third press makes it 3, which ends the single
  // view. Returning here also keeps the index below from running past the rewards.
  if (currentIndex >= static_cast<int>(rewards.size())) {
    if (counterText) counterText->game_object()->set_active(false);
    if (singleView) singleView->set_active(false);
    if (finishButton) finishButton->set_active(true);
    if (rewardsGrid) rewardsGrid->set_active(true);
    return;
  }
  ShowCounter();
  ApplyDataToItem(rewardItem, rewards[static_cast<std::size_t>(currentIndex)]);
}

void RewardPopup::ShowCounter() {
  if (counterText) counterText->set_text(fmt::format("{}/{}", currentIndex + 1, rewards.size()));
}

// The handle comes by value because the creature case keeps it beyond this call, and the line may
// be gone when the art arrives.
void RewardPopup::ApplyDataToItem(engine::Handle<Rewards::RewardItem> item, const MissionRewardData& data) {
  if (!item) return;
  switch (data.RewardType) {
    case MissionRewardType::Creature: {
      // Known now, so that the close releases the art the mission asked for even before it arrived.
      actualRace = RaceOfLastMainPlanet();
      if (!ResourcesManager::IsSomethingLoading()) {
        ApplyCreature(*item);
        break;
      }
      // The creature's picture comes with the bundle being loaded: once, unless the popup has gone by then.
      auto token = std::make_shared<engine::EventToken>(0);
      *token = ResourcesManager::CreaturesResourcesLoadedEvent.add(this, [this, item, token] {
        ResourcesManager::CreaturesResourcesLoadedEvent.remove(*token);
        if (item) ApplyCreature(*item);
      });
      break;
    }
    case MissionRewardType::Diamonds:
    case MissionRewardType::Coins: {
      const auto& sprite = data.RewardType == MissionRewardType::Coins ? coinSprite : diamondSprite;
      // Value stays the unboosted amount: 150 coins are passed on as 300 when boosted.
      if (boostedRewards)
        item->SetBoostValues(sprite, data.Value * 2);
      else
        item->SetValues(sprite, data.Value);
      break;
    }
  }
}

void RewardPopup::ApplyCreature(Rewards::RewardItem& item) {
  // Read again at the time of filling, so the sprite shown and the later unload use the same race.
  actualRace = RaceOfLastMainPlanet();
  item.SetValues(CreaturesDB::GetSpriteOfCreature(MissionPayout::CreatureRewardId(), actualRace), 1);
}

// Runs on closing, disposing and destruction, because the waiting callbacks capture `this` and
// must not outlive the popup. Removing by owner drops them together, so their tokens need not be
// kept.
void RewardPopup::StopWaiting() { ResourcesManager::CreaturesResourcesLoadedEvent.remove_all_of(this); }

void RewardPopup::OnCloseWindowComplete() {
  StopWaiting();
  PlainPopup::OnCloseWindowComplete();
  // A second close notice must not unload the art again.
  if (released) return;
  released = true;
  ResourcesManager::UnloadCreatures(actualRace);
}

void RewardPopup::on_destroy() {
  StopWaiting();
  PlainPopup::on_destroy();
}
