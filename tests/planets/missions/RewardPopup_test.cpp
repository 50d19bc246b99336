// The reward popup: the rewards one by one, then all together; the creature's picture once its art is open.
#include "planets/missions/RewardPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "kit/GameHelper.h"
#include "planets/missions/MissionsFixture.h"

namespace {

using missiontest::MissionsTest;

// The second value is an amount for diamonds and coins but an id for a creature: the 0 of
// kCreature picks the sprite of creature 0, and its count reads "+1", not "+0".
const MissionRewardData kDiamonds{MissionRewardType::Diamonds, 5};
const MissionRewardData kCoins{MissionRewardType::Coins, 123456};
const MissionRewardData kCreature{MissionRewardType::Creature, 0};

// Which picture a sprite shows ("" for none).
std::string Picture(const std::optional<engine::Sprite>& sprite) {
  // An unset sprite and one without a valid texture both give "", so two absent pictures compare
  // equal. A test that needs a real picture has to check for a non-empty path as well.
  return sprite && sprite->texture.valid() ? sprite->texture.path() : std::string();
}

class RewardPopupTest : public MissionsTest {
 protected:
  // `shown`: plays until it is on screen.
  RewardPopup* OpenWith(std::vector<MissionRewardData> rewards, bool boosted = false, bool shown = true) {
    RewardPopup* popup = RewardPopup::Open();
    if (!popup) return nullptr;
    // The rewards go in before the wait, so the first one is already on display when a test gets
    // the popup. With `shown` false no frame is run here, which leaves a creature's art still
    // loading.
    popup->SetRewards(std::move(rewards), boosted);
    if (shown) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  void CloseAll() {
    // Closing can take a while, so the game is played on until no popup is active; listener counts
    // read afterwards then belong to a finished close.
    PopupSystem::Instance()->CloseAll();
    game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120);
  }
};

TEST_F(RewardPopupTest, OneByOneThenTogetherWithTheSecondRowOnlyForMoreThanTwo) {
  // Two and three rewards lie on either side of the `size() > 2` condition. Both lists begin with
  // diamonds and coins, so the same checks on the first two rewards serve both passes.
  const std::vector<std::vector<MissionRewardData>> lists = {{kDiamonds, kCoins}, {kDiamonds, kCoins, kCreature}};
  for (const auto& list : lists) {
    const std::string n = std::to_string(list.size());
    SCOPED_TRACE(n + " rewards");
    RewardPopup* popup = OpenWith(list);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->secondRewardsRow->active_self(), list.size() > 2);
    EXPECT_FALSE(popup->rewardsGrid->active_self());
    EXPECT_EQ(popup->counterText->get_text(), "1/" + n);
    EXPECT_EQ(popup->rewardItem->rewardCount->get_text(), "+5");
    EXPECT_EQ(Picture(popup->rewardItem->rewardImage->sprite), Picture(popup->diamondSprite));
    if (list.size() == 3) Shot("mission-reward-single");
    ASSERT_TRUE(game.Click(game.InPopup<RewardPopup>("Single/Next")));
    EXPECT_EQ(popup->counterText->get_text(), "2/" + n);
    EXPECT_EQ(popup->rewardItem->rewardCount->get_text(), "+" + GameHelper::FormatPrice(123456, false));
    EXPECT_EQ(popup->rewardItem->rewardCount->color, engine::Color::white());
    // A list of n takes n clicks on Next in all, and the one above was the first. For three
    // rewards i runs over 2 and 3: one click shows the creature, the other swaps the single view
    // for the grid.
    for (std::size_t i = 2; i <= list.size(); ++i) ASSERT_TRUE(game.Click(game.InPopup<RewardPopup>("Single/Next")));
    EXPECT_TRUE(popup->rewardsGrid->active_self());
    EXPECT_TRUE(popup->finishButton->active_self());
    EXPECT_FALSE(popup->singleView->active_self());
    EXPECT_EQ(popup->finalRewardItems[1]->rewardCount->get_text(), "+" + GameHelper::FormatPrice(123456, false));
    EXPECT_EQ(popup->finalRewardItems[2]->game_object()->active_self(), list.size() > 2);
    if (list.size() == 3) {
      EXPECT_EQ(popup->finalRewardItems[2]->rewardCount->get_text(), "+1") << "one creature";
      Shot("mission-reward-overview");
    }
    ASSERT_TRUE(game.Click(game.InPopup<RewardPopup>("Ok")));
    // The popup has to be gone before the next pass opens its own, or the lookups by popup type
    // could find the old one.
    ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120));
  }
}

TEST_F(RewardPopupTest, MoreRewardsThanSlotsFillTheSlotsThereAreAndBoostedOnesShowWhatWasPaid) {
  RewardPopup* popup = OpenWith({kCoins, kDiamonds, kDiamonds, kCoins}, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->counterText->get_text(), "1/4");
  // A boost doubles the amount on display while the list holds the plain one: 123456 reads as
  // 246912 here, and the 5 diamonds in the third slot as "+10".
  EXPECT_EQ(popup->rewardItem->rewardCount->get_text(), "+" + GameHelper::FormatPrice(2 * 123456, false));
  EXPECT_EQ(popup->rewardItem->rewardCount->color, Rewards::RewardItem::BoostColor);
  EXPECT_TRUE(popup->rewardItem->boostContainer->active_self());
  // The slots are checked while the first reward is still on display: the grid's contents are
  // ready before ShowNext has been called at all.
  for (const auto& slot : popup->finalRewardItems) EXPECT_TRUE(slot->game_object()->active_self());
  EXPECT_EQ(popup->finalRewardItems[2]->rewardCount->get_text(), "+10");
  // Four rewards take four steps: three to reach "4/4" and one more to open the grid.
  for (int i = 0; i < 4; ++i) popup->ShowNext();
  EXPECT_TRUE(popup->rewardsGrid->active_self());
}

// Planet 0 plays a race whose art is not open yet.
class CreatureArtTest : public RewardPopupTest {
 protected:
  // The game has to be running before planet 0 can change its race. The load is started last, and
  // the assertion makes sure that it has not finished at once, since both tests below need a popup
  // opened during it.
  void SetUp() override {
    RewardPopupTest::SetUp();
    PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData->SetActualRace(TypeRace::Robots);
    ResourcesManager::LoadCreatures(TypeRace::Robots);
    ASSERT_TRUE(ResourcesManager::IsSomethingLoading());
  }
};

TEST_F(CreatureArtTest, TheCreatureShowsAsSoonAsItsArtHasLoaded) {
  // Not waiting for the popup to be on screen matters here: the frames of that wait could finish
  // the load and hide the state without a picture.
  RewardPopup* popup = OpenWith({kCreature, kCoins}, false, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Picture(popup->rewardItem->rewardImage->sprite), "") << "it waits for the art";
  ASSERT_TRUE(game.RunUntil([] { return !ResourcesManager::IsSomethingLoading(); }, 300));
  game.Step();
  const auto expected = CreaturesDB::GetSpriteOfCreature(0, TypeRace::Robots);
  ASSERT_TRUE(expected.has_value());
  // Without this check the two comparisons below would also pass with no picture on either side.
  EXPECT_FALSE(Picture(expected).empty());
  EXPECT_EQ(Picture(popup->rewardItem->rewardImage->sprite), Picture(expected));
  EXPECT_EQ(Picture(popup->finalRewardItems[0]->rewardImage->sprite), Picture(expected));
  EXPECT_EQ(popup->rewardItem->rewardCount->get_text(), "+1");
  EXPECT_EQ(popup->ActualRace(), TypeRace::Robots);
}

TEST_F(CreatureArtTest, APopupClosedWhileTheArtLoadsStopsWaiting) {
  // Others may listen to the event already, so the popup's listener is measured against this count
  // and not against zero.
  const std::size_t listeners = ResourcesManager::CreaturesResourcesLoadedEvent.count();
  RewardPopup* popup = OpenWith({kCreature}, false, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_GT(ResourcesManager::CreaturesResourcesLoadedEvent.count(), listeners);
  CloseAll();
  EXPECT_EQ(ResourcesManager::CreaturesResourcesLoadedEvent.count(), listeners);
  // The load now ends with the popup gone, and the extra frames give a leftover callback the
  // chance to show itself.
  ASSERT_TRUE(game.RunUntil([] { return !ResourcesManager::IsSomethingLoading(); }, 300));
  game.Frames(2);
}

}  // namespace
