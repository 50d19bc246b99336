// The rate-us question and where its answers lead (the store page or a feedback mail), the one-step rate-us
// popup, the issue report opened from the settings or standing in a scene, and the community invitation's link.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "goals/DiscordPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/ReportPopup.h"
#include "kit/settings/SettingsPopup.h"
#include "services/feedback/RateUsLikeGamePopup.h"
#include "services/feedback/RateUsPopup.h"
#include "services/feedback/RateUsRatePopup.h"
#include "services/feedback/RateUsSendFeedbackPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Starts a real game for each test and plays the popups by clicks. Results are read from outside:
// the addresses the game opened, the report files it saved and the player's statistics.
class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~FeedbackTest() override { engine::Log::set_echo(true); }

  template <class P>
  P* Open() {
    // The template is registered here, so a test can open any of these popups without relying on
    // the game having done so.
    P::RegisterTemplate();
    PopupSystem::Instance()->OpenPopup<P>();
    return WaitOpen<P>();
  }
  template <class P>
  P* WaitOpen() {
    // Being present is not enough: a popup that is still opening does not take input yet. The wait
    // is bounded, so the result is null if the popup never came, and callers assert on it.
    game.RunUntil([this] { return game.Popup<P>() && game.Popup<P>()->IsAvailableForBackPressing(); }, 180);
    return game.Popup<P>();
  }
  template <class P>
  bool Press(const char* control) {
    const bool clicked = game.Click(game.InPopup<P>(control));
    // Gives the popup time to close or hand over to the next one. The returned value tells whether
    // the click landed, not what it caused.
    game.Seconds(0.8);
    return clicked;
  }
  // The mails handed to the mail client, or saved for the player when too long for it (the save rides along).
  std::vector<std::string> Mails() const {
    std::vector<std::string> out;
    for (const std::string& url : game.OpenedUrls())
      if (url.starts_with("mailto:")) out.push_back(url);
    // With an error code, a reports folder that does not exist yet gives an empty loop instead of
    // an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder() / "reports", error)) {
      std::ifstream in(entry.path(), std::ios::binary);
      out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
  }
  static std::string StorePage() { return LinkList::Instance().GetActualLink(TypeLink::MarketGameLink); }
  bool Opened(const std::string& url) const {
    // The list covers the whole run of the game, so an address opened earlier in the same test
    // still counts as opened.
    const auto& urls = game.OpenedUrls();
    return std::find(urls.begin(), urls.end(), url) != urls.end();
  }

  GameDriver game;
};

TEST_F(FeedbackTest, LikingTheGameLeadsToTheStorePage) {
  ASSERT_NE(Open<RateUsLikeGamePopup>(), nullptr);
  gametest::KeepShot(game.Screenshot(), "rate-us-question.png");
  ASSERT_TRUE(Press<RateUsLikeGamePopup>("Yes"));
  EXPECT_EQ(game.Popup<RateUsLikeGamePopup>(), nullptr);
  // The first popup's Yes opens a second question, and it takes that one's Yes to reach the store.
  ASSERT_NE(WaitOpen<RateUsRatePopup>(), nullptr);
  ASSERT_TRUE(Press<RateUsRatePopup>("Yes"));
  EXPECT_TRUE(Opened(StorePage()));
  EXPECT_EQ(game.Popup<RateUsRatePopup>(), nullptr);
  EXPECT_EQ(PlayerData::DataStatistic->PlayerStatisticData().RateUs, 0) << "the two-step flow records nothing";
}

TEST_F(FeedbackTest, NotLikingItAsksForFeedbackThatIsMailedOnlyWithAText) {
  ASSERT_NE(Open<RateUsLikeGamePopup>(), nullptr);
  ASSERT_TRUE(Press<RateUsLikeGamePopup>("No"));
  RateUsSendFeedbackPopup* popup = WaitOpen<RateUsSendFeedbackPopup>();
  ASSERT_NE(popup, nullptr);
  // Sends before anything is typed, to show that the button works and the missing text is what
  // stops the mail.
  ASSERT_TRUE(Press<RateUsSendFeedbackPopup>("Send"));
  EXPECT_TRUE(Mails().empty()) << "an empty feedback sends nothing";
  ASSERT_TRUE(game.Click(game.InPopup<RateUsSendFeedbackPopup>("Message")));
  // Letters and the space can be cast because their key codes equal their character codes.
  // Backspace then removes the final "s", which proves that the field edits and does not just
  // append.
  for (char key : std::string("more planets")) game.PressKey(static_cast<engine::KeyCode>(key));
  game.PressKey(engine::KeyCode::Backspace);
  EXPECT_EQ(popup->message->GetText(), "more planet");
  gametest::KeepShot(game.Screenshot(), "rate-us-feedback.png");
  ASSERT_TRUE(Press<RateUsSendFeedbackPopup>("Send"));
  ASSERT_EQ(Mails().size(), 1u);
  const std::string mail = Mails()[0];
  // A mail address carries the space as %20, while a report saved to a file keeps it as typed;
  // either way of delivery is accepted.
  EXPECT_TRUE(mail.find("more%20planet") != std::string::npos || mail.find("more planet") != std::string::npos)
      << mail.substr(0, 300);
  EXPECT_NE(game.Popup<RateUsSendFeedbackPopup>(), nullptr) << "it stays open after sending";
  ASSERT_TRUE(Press<RateUsSendFeedbackPopup>("Close"));
  EXPECT_EQ(game.Popup<RateUsSendFeedbackPopup>(), nullptr);
}

TEST_F(FeedbackTest, TheOneStepQuestionRecordsTheAnswer) {
  struct Case {
    const char* button;
    int32_t rateUs;
    bool storePage;
  };
  // No has to come first: opened addresses add up within one game, so after a Yes the store page
  // would be found for the No case too.
  for (const Case& c : {Case{"No", 2, false}, Case{"Yes", 1, true}}) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(Open<RateUsPopup>(), nullptr);
    ASSERT_TRUE(Press<RateUsPopup>(c.button));
    EXPECT_EQ(PlayerData::DataStatistic->PlayerStatisticData().RateUs, c.rateUs);
    EXPECT_EQ(Opened(StorePage()), c.storePage);
  }
}

TEST_F(FeedbackTest, TheReportFromTheSettingsMailsAndOnlyCloses) {
  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  // The settings are opened by their own button here, not by Open, so the wait for the finished
  // popup is spelled out.
  game.RunUntil(
      [this] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); });
  ASSERT_TRUE(Press<SettingsPopup>("Report"));
  ReportPopup* report = WaitOpen<ReportPopup>();
  ASSERT_NE(report, nullptr);
  // This is what separates the two uses of the popup: opened over a running game, Close just
  // closes it; placed in a scene, Close quits.
  EXPECT_TRUE(report->IsInGame());
  gametest::KeepShot(game.Screenshot(), "report-popup.png");
  ASSERT_TRUE(Press<ReportPopup>("Send"));
  EXPECT_EQ(Mails().size(), 1u);
  ASSERT_TRUE(Press<ReportPopup>("Close"));
  EXPECT_EQ(game.Popup<ReportPopup>(), nullptr);
  EXPECT_FALSE(game.QuitRequested());
}

TEST_F(FeedbackTest, AReportStandingInASceneQuitsFromItsCloseButton) {
  ReportPopup::RegisterTemplate();
  auto* canvas = engine::RectTransform::create("ReportCanvas");
  // A high sorting order puts this canvas above the game's own, so that the click on Close is not
  // caught by something in front of it.
  canvas->game_object()->add_component<engine::Canvas>()->set_sorting_order(2000);
  canvas->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  canvas->game_object()->add_component<engine::GraphicRaycaster>();
  engine::GameObject* placed = engine::Templates::instantiate(ReportPopup::TemplatePath, canvas->transform());
  placed->set_active(true);
  // Gives the new objects time to start and be laid out before their state is read and their
  // position clicked.
  game.Frames(2);
  EXPECT_FALSE(placed->get_component<ReportPopup>()->IsInGame());
  // The path uses the instance's own name, which need not be the template's.
  ASSERT_TRUE(game.Click(game.Find("ReportCanvas/" + placed->name() + "/Window/Close")));
  EXPECT_TRUE(game.QuitRequested());
}

TEST_F(FeedbackTest, TheCommunityInvitationLeadsToTheCommunity) {
  ASSERT_NE(Open<DiscordPopup>(), nullptr);
  // The link is compared with the one in the link list, so changing the address there does not
  // break the test.
  ASSERT_TRUE(Press<DiscordPopup>("Join"));
  EXPECT_TRUE(Opened(LinkList::Instance().GetActualLink(TypeLink::DiscordLink)));
}

}  // namespace
