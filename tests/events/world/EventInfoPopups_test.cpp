/*
 * Opens the event worlds' announcement, reset, locked-planet and info popups and the two new-year
 * popups, and compares their texts with the translated strings. For a share, Script sets the
 * outcome, a click or call starts it, and some game time lets it finish. The tests note the share
 * counters and money beforehand and compare them afterwards. The last test needs season schedules
 * and no popup, so it uses the event world fixture instead of the driven game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "core/store/StoreItems.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "events/framework/GameEventSystem.h"
#include "events/newyear/NewYearEndEventPopup.h"
#include "events/newyear/NewYearInfoPopup.h"
#include "events/newyear/NewYearShare.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldTest.h"
#include "events/world/WorldOnScreen.h"
#include "events/world/info/EventInfoEventPopup.h"
#include "events/world/info/EventPlanetAnouncementPopup.h"
#include "events/world/info/EventResetPlanetPopup.h"
#include "events/world/info/EventRewardPlanetLockedPopup.h"
#include "kit/Localizator.h"
#include "kit/helpers/FormatText.h"
#include "kit/popups/PopupSystem.h"
#include "support/GameDriver.h"

// The event worlds' information popups and the new-year popups: their texts and what their share buttons pay.
namespace {

using gametest::GameDriver;

class EventInfoPopupsTest : public ::testing::Test {
 protected:
  EventInfoPopupsTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(worldscreen::StartClean(game));
  }
  // Config is one shared instance, so a share script or link left in it would reach the next test.
  ~EventInfoPopupsTest() override {
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }
  // Waits until the opened popup accepts a back press, which shows that its opening is over and
  // its widgets can be read or clicked.
  template <class P>
  P* Shown(P* popup) {
    game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  // The text is pasted into JSON as it stands, so it must hold no quotes or backslashes. It takes
  // the form of an outcome and a number, as in shared 0.2. It has to be set before the click that
  // starts the share.
  static void Script(const std::string& outcomes) {
    engine::Config::instance().load_text(R"({"ShareScript": ")" + outcomes + R"("})", "test settings");
  }
  static int Shares() { return PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing; }
  // Diamonds are converted to double so that one comparison serves both kinds of money. Any type
  // other than Diamond reads the coins.
  static double Money(TypeMoney type) {
    return type == TypeMoney::Diamond ? static_cast<double>(PlayerData::DataResources->Diamonds())
                                      : PlayerData::DataResources->Coins();
  }
  void Keep(const char* name) { worldscreen::Keep(game, name); }

  GameDriver game;
};

TEST_F(EventInfoPopupsTest, TheAnnouncementNamesTheScoreTheReachedPlanetNeeds) {
  auto* popup = Shown(EventPlanetAnouncementPopup::Open(TypeGameEvent::WorldOfRaptors));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title->text, Localizator::Translate("planet_name_8") + "!");
  // The two values fill the template's placeholders in this order: first the score needed, then
  // the event's title.
  EXPECT_EQ(popup->message->text,
            FormatText(Localizator::Translate("RaptorsEvent.Popup.AnouncementAboutNewPlanet.Message"),
                       {"10000", Localizator::Translate("RaptorsEvent.StartEventPopup.Title")}));
  Keep("event-announcement.png");
  auto* bugs = EventPlanetAnouncementWithTimerPopup::Open(TypeGameEvent::BugsWorld);
  ASSERT_NE(bugs, nullptr);
  EXPECT_EQ(bugs->title->text, Localizator::Translate("planet_name_6") + "!");
}

TEST_F(EventInfoPopupsTest, TheOceanAndAvianAnnouncementsNameTheirPlanetsAndOnlyOceansTimerOneKeepsItsTemplateTitle) {
  struct Case {
    TypeGameEvent world;
    const char* planetName;
    const char* message;
    const char* title;
    bool timerKeepsTemplateTitle;
  };
  const Case cases[] = {{TypeGameEvent::Ocean, "planet_name_7", "OceanEvent.Popup.AnouncementAboutNewPlanet.Message",
                         "OceanEvent.StartEventPopup.Title", true},
                        {TypeGameEvent::Avian, "planet_name_9", "AvianEvent.Popup.AnouncementAboutNewPlanet.Message",
                         "AvianEvent.StartEventPopup.Title", false}};
  IPopupController* popups = PopupSystem::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planetName);
    auto* popup = Shown(EventPlanetAnouncementPopup::Open(c.world));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->text, Localizator::Translate(c.planetName) + "!");
    EXPECT_EQ(popup->message->text,
              FormatText(Localizator::Translate(c.message), {"10000", Localizator::Translate(c.title)}));
    // A brace left in the text would mean that a placeholder was not filled.
    EXPECT_EQ(popup->message->text.find('{'), std::string::npos) << popup->message->text;
    // Closing and waiting a second clears the plain announcement before the timer version of the
    // same world opens.
    popups->CloseAll();
    game.Seconds(1);
    auto* timer = Shown(EventPlanetAnouncementWithTimerPopup::Open(c.world));
    ASSERT_NE(timer, nullptr);
    // Ocean's timer popup shows the template's title instead of a planet name. The key is taken
    // from the popup class, so the test follows it if it changes.
    EXPECT_EQ(timer->title->text, c.timerKeepsTemplateTitle
                                      ? Localizator::Translate(EventPlanetAnouncementWithTimerPopup::TemplateTitleKey)
                                      : Localizator::Translate(c.planetName) + "!");
    EXPECT_FALSE(timer->title->text.empty());
    if (c.timerKeepsTemplateTitle) Keep("event-announcement-timer-ocean.png");
    popups->CloseAll();
    game.Seconds(1);
  }
}

TEST_F(EventInfoPopupsTest, TheResetPopupTellsWhatARestartGives) {
  IPopupController* popups = PopupSystem::Instance();
  auto* popup = Shown(popups->OpenPopup<EventResetPlanetPopup>());
  ASSERT_NE(popup, nullptr);
  // These match what the data wrapper does: a restart leaves 3000 amber where a new season gives
  // 2000, and two restarts raise score gains by a factor of 1.2.
  EXPECT_EQ(popup->moneyRewardText->text, "+1000");
  EXPECT_EQ(popup->precentRewardText->text, "+10%");
  Keep("event-reset.png");
}

TEST_F(EventInfoPopupsTest, TheLockedPlanetNamesItsWorldAndAnUnknownOneChangesNothing) {
  auto* popup = Shown(EventRewardPlanetLockedPopup::Open(TypeGameEvent::BugsWorld));
  ASSERT_NE(popup, nullptr);
  game.Frames(2);
  EXPECT_EQ(popup->eventName->text, Localizator::Translate("BugsEvent.InfoEventPopup.Title"));
  // The sprite list is ordered by world, and entry 1 belongs to BugsWorld.
  EXPECT_EQ(popup->eventImage->sprite->texture.path(), popup->eventSprites[1]->texture.path());
  const std::string name = popup->eventName->text;
  // No world stands behind the value 9, so SetData must leave the name already shown as it is.
  popup->SetData(static_cast<TypeGameEvent>(9));
  EXPECT_EQ(popup->eventName->text, name);
}

TEST_F(EventInfoPopupsTest, AnInfoShareCountsOnlyWhenTheSheetReportsItDone) {
  auto* popup = Shown(EventInfoEventPopup::Open(TypeGameEvent::WorldOfRaptors));
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->ShareMessage().find(Localizator::Translate("RaptorsEvent.EndEventPopup.ShareMessage") + "\n"),
            std::string::npos);
  // The same getter is read before and after each share, since a share must raise the world's own
  // count along with the player's.
  IEventStatiscticGetter& statistics =
      *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(TypeGameEvent::WorldOfRaptors)->GetStatiscticDataGetter();
  const int shares = Shares();
  const int worldShares = statistics.GetDwEventShareCount(true);
  Script("failed 0.2");
  ASSERT_TRUE(game.Click(game.InPopup<EventInfoEventPopup>("Share")));
  game.Seconds(1);
  // A failed share changes neither count. The popup stays open and its button works again for the
  // second try.
  EXPECT_EQ(Shares(), shares);
  EXPECT_EQ(statistics.GetDwEventShareCount(true), worldShares);
  Script("shared 0.2");
  ASSERT_TRUE(game.Click(game.InPopup<EventInfoEventPopup>("Share")));
  game.Seconds(1);
  EXPECT_EQ(Shares(), shares + 1);
  EXPECT_EQ(statistics.GetDwEventShareCount(true), worldShares + 1);
}

TEST_F(EventInfoPopupsTest, TheNewYearPopupCrossesToItsSharePartAndPaysTheShareRow) {
  auto* popup = Shown(PopupSystem::Instance()->OpenPopup<NewYearEndEventPopup>());
  ASSERT_NE(popup, nullptr);
  struct Case {
    float value;
    bool ok;
  };
  // The value is the share of the crossing that is done: the first part fades out as the second
  // fades in. The OK button is blocked at 0.01 and 0.5, works at rest on either side, and is
  // already free at 0.9.
  for (const Case c : {Case{0, true}, Case{0.01f, false}, Case{0.5f, false}, Case{0.9f, true}, Case{1, true}}) {
    popup->ChangePartOfWindow(c.value);
    EXPECT_FLOAT_EQ(popup->firstPartOfPopup->alpha, 1 - c.value);
    EXPECT_FLOAT_EQ(popup->secondPartOfPopup->alpha, c.value);
    EXPECT_EQ(popup->okButton->interactable, c.ok) << c.value;
  }
  // Goes back to the first part, because the last case left the window on the second and the click
  // needs the first.
  popup->ChangePartOfWindow(0);
  ASSERT_TRUE(game.Click(game.InPopup<NewYearEndEventPopup>("FirstPart/Share")));
  // After 0.2 seconds both parts are active because the crossing is under way. Another 0.4 seconds
  // completes it, and the first part is switched off.
  game.Seconds(0.2);
  EXPECT_TRUE(popup->secondPartOfPopup->game_object()->active_self());
  EXPECT_TRUE(popup->firstPartOfPopup->game_object()->active_self()) << "still crossing";
  game.Seconds(0.4);
  EXPECT_FLOAT_EQ(popup->changePartOfWindow, 1);
  EXPECT_FALSE(popup->firstPartOfPopup->game_object()->active_self());
  Keep("new-year-share.png");

  const StoreItem* row = StoreItems::GetByNameKey("sharePrice");
  ASSERT_NE(row, nullptr);
  // The store row names the money it pays in, so the balance is read for that type and not for a
  // fixed one.
  const double before = Money(row->TypeMoney);
  const int shares = Shares();
  Script("shared 0.2");
  ASSERT_TRUE(game.Click(game.InPopup<NewYearEndEventPopup>("SecondPart/ConfirmShare")));
  game.Seconds(1);
  // A finished share brings the first part back without its share button, so the reward can't be
  // claimed again from this window.
  EXPECT_FALSE(popup->shareButton->active_self()) << "shared once";
  EXPECT_TRUE(popup->firstPartOfPopup->game_object()->active_self());
  EXPECT_FALSE(popup->secondPartOfPopup->game_object()->active_self());
  EXPECT_EQ(Money(row->TypeMoney), before + row->CountGoods);
  EXPECT_EQ(Shares(), shares + 1);
}

TEST_F(EventInfoPopupsTest, WithoutTheSharePriceRowTheNewYearShareIsLoggedAndPaysNothing) {
  // Works on a copy of the current store rows: the price row is erased there, and the shortened
  // set is then made current.
  StoreItems without = StoreItems::Current();
  std::erase_if(without.All, [](const StoreItem& row) { return row.Name == "sharePrice"; });
  StoreItems::SetCurrent(without);
  // The capture has to exist before the share, or the logged line would be missed.
  gametest::LogLines log;
  auto* popup = Shown(PopupSystem::Instance()->OpenPopup<NewYearEndEventPopup>());
  ASSERT_NE(popup, nullptr);
  const double diamonds = Money(TypeMoney::Diamond);
  const double coins = Money(TypeMoney::Coin);
  const int shares = Shares();
  Script("shared 0.2");
  // Calling the handler directly skips the crossing to the second part, which plays no role here.
  popup->PressConfirmShare();
  game.Seconds(1);
  EXPECT_EQ(log.with("no \"sharePrice\" row").size(), 1u);
  EXPECT_EQ(Money(TypeMoney::Diamond), diamonds);
  // Diamonds must match exactly, but coins get a tolerance of one percent plus 1000, so a balance
  // of 50000 may move by 1500.
  EXPECT_NEAR(Money(TypeMoney::Coin), coins, coins * 0.01 + 1000);
  EXPECT_EQ(Shares(), shares + 1) << "the share itself still counts";
}

TEST_F(EventInfoPopupsTest, TheNewYearMessageCarriesBothStoreLinksAndTheShortLinkSetting) {
  const std::string message = NewYearShare::Message();
  const LinkList& links = LinkList::Instance();
  EXPECT_NE(message.find(links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay)), std::string::npos);
  EXPECT_NE(message.find(links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore)), std::string::npos);
  // Without the setting the default short link closes the message, set off by a space.
  EXPECT_TRUE(message.ends_with(std::string(" ") + NewYearShare::DefaultShortLink));
  engine::Config::instance().load_text(R"({"NewYearShareShortLink": "https://example.org/x"})");
  // The message is built anew on each call, so the setting takes effect at once.
  EXPECT_TRUE(NewYearShare::Message().ends_with(" https://example.org/x"));

  // The info popup's share pays nothing but counts.
  auto* info = Shown(PopupSystem::Instance()->OpenPopup<NewYearInfoPopup>());
  ASSERT_NE(info, nullptr);
  const int shares = Shares();
  const double diamonds = Money(TypeMoney::Diamond);
  Script("shared 0.2");
  ASSERT_TRUE(game.Click(game.InPopup<NewYearInfoPopup>("Share")));
  game.Seconds(1);
  EXPECT_EQ(Shares(), shares + 1);
  EXPECT_EQ(Money(TypeMoney::Diamond), diamonds);
}

// Takes over the event world fixture unchanged for its Schedule helper.
class ShortSeasonTest : public eventworld::EventWorldTest {};

// The lower bar of 5370 applies only to the raptors, and only when their schedule holds the single
// season from 16.8.2019. Adding a second season, starting a day later, choosing another world or
// having no schedule gives 10000.
TEST_F(ShortSeasonTest, TheRaptorsShortFirstSeasonAsksForLessThanAnyOther) {
  struct Case {
    TypeGameEvent world;
    const char* schedule;
    double score;
  };
  // 1565913600 is 16.8.2019 00:00 UTC.
  const Case cases[] = {
      {TypeGameEvent::WorldOfRaptors, "r1,16.8.2019,31.8.2019", 5370},
      {TypeGameEvent::WorldOfRaptors, "r1,16.8.2019,31.8.2019\nr2,1.9.2019,15.9.2019", 10000},
      {TypeGameEvent::WorldOfRaptors, "r1,17.8.2019,31.8.2019", 10000},
      {TypeGameEvent::BugsWorld, "b1,16.8.2019,31.8.2019", 10000},
      {TypeGameEvent::Ocean, "", 10000},  // no schedule at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schedule);
    // Reset drops the schedule of the case before; without it the Ocean case, which sets none,
    // would not start empty.
    GameEventSystem::Reset();
    GameEventSystem::LoadSaves();
    if (*c.schedule) Schedule(c.world, c.schedule);
    // RewardScore is asked directly, without opening the popup, and it gives the score that the
    // announcement's message names.
    EXPECT_EQ(EventPlanetAnouncementPopup::RewardScore(c.world), c.score);
  }
}

}  // namespace
