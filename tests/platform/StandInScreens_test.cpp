// The stand-ins' own screens, the ad and the consent question, drawn as the game's popups are: every text inside the
// panel's frame and readable, on the screens players have; the privacy link says what came of a tap in each language.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "platform/ConsentDialog.h"
#include "platform/LocalAdOverlay.h"
#include "services/QorvexaLocator.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;
using gametest::LayoutCheck;

// The parameter is the window's size in pixels. Each test of the suite runs once for each size
// listed at the end of the file, with a new fixture and so a new game.
class StandInScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  StandInScreens()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  ~StandInScreens() override {
    // The language is shared by the whole process, and the consent test ends on the last one it
    // tried. Without this reset the tests that follow would read their texts in that language.
    Localizator::ChangeLanguage(Language::English);
    engine::Log::set_echo(true);
  }
  std::string Shot(const std::string& what) const {
    return what + "-" + std::to_string(static_cast<int>(GetParam().x)) + ".png";
  }
  // Readable, and each of `texts` (children of `root`) inside the panel.
  void ExpectInPanel(engine::GameObject& root, engine::GameObject& panel, const std::vector<std::string>& texts) {
    const auto faults = LayoutCheck::FaultsUnder(root);
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Report(faults);
    // Panel and texts are both measured in screen coordinates, which makes them comparable
    // whatever their parents and scales.
    const engine::Rect frame = GameDriver::ScreenRect(panel);
    for (const std::string& name : texts) {
      // The name is a path from `root`, so a nested text is given as "Panel/Title". A missing one
      // ends this helper only; the calling test goes on.
      engine::Transform* text = root.transform().find(name);
      ASSERT_NE(text, nullptr) << name;
      const engine::Rect r = GameDriver::ScreenRect(*text->game_object());
      // The bounds are inclusive: a text flush with the panel's edge still passes.
      EXPECT_TRUE(r.x >= frame.x && r.x_max() <= frame.x_max() && r.y >= frame.y && r.y_max() <= frame.y_max())
          << name << " inside the panel";
    }
  }

  GameDriver game;
};

TEST_P(StandInScreens, TheAdIsDrawnInThePanelOfTheGame) {
  ASSERT_TRUE(game.StartGame());
  IQorvexa* plugin = QorvexaLocator::getPlugin();
  // The ad takes time to load after the start, and showing it is tried only once it is ready.
  ASSERT_TRUE(game.RunUntil([plugin] { return plugin->IsRewardedVideoLoaded(); }, 180));
  plugin->ShowRewardedVideoAd([] {}, [] {});
  game.Seconds(1);
  engine::GameObject* ad = game.Find(platform::LocalAdOverlay::ObjectName);
  ASSERT_NE(ad, nullptr);
  ExpectInPanel(*ad, *ad->transform().find("Screen")->game_object(), {"Title", "Hint", "Countdown"});
  gametest::KeepShot(game.Screenshot(), Shot("stand-in-ad").c_str());
  ASSERT_TRUE(game.Click(game.Find("LocalAd/Close")));
  game.Step();
  EXPECT_EQ(game.Find(platform::LocalAdOverlay::ObjectName), nullptr);
}

TEST_P(StandInScreens, TheConsentQuestionIsAPopupOfTheGameAndItsLinkSaysWhatHappened) {
  ASSERT_TRUE(game.StartGame());
  const std::string url = "https://fennic.example.com/privacy-policy.html";
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    // Both outcomes run in each language because the two messages differ in length, and each has
    // to fit the panel.
    for (const bool browser : {true, false}) {
      SCOPED_TRACE(browser ? "a browser opens" : "no browser");
      bool answered = false;
      platform::ConsentDialog::Open(
          {"Personalised ads",
           "Glimmora is free thanks to ads. May we and our partners use data from this device "
           "to show you ads that suit you?",
           url, [&answered](bool) { answered = true; }});
      game.Seconds(0.5);
      // The outcome has to be set before the click, since the click is what tries to open the
      // link.
      game.Machine().set_launch_succeeds(browser);
      ASSERT_TRUE(game.Click(game.Find("ConsentDialog/Panel/PrivacyPolicy")));
      platform::ConsentDialog* dialog = platform::ConsentDialog::Current();
      ASSERT_NE(dialog, nullptr) << "the link leaves the question open";
      std::string told = dialog->statusLine->get_text();
      const std::string said = Localizator::Translate(browser ? "linkOpening" : "linkNotOpened");
      // Searching backwards from position 0 can match at the start alone, so 0 means that the text
      // begins with the message.
      EXPECT_EQ(told.rfind(said, 0), 0u) << told;
      // The shown text may be broken over lines to fit. With the breaks gone it has to be exactly
      // message plus address, which also means that a translation cannot hold a line break itself.
      std::erase(told, '\n');
      EXPECT_EQ(told, said + url);
      engine::GameObject* root = game.Find(platform::ConsentDialog::ObjectName);
      ExpectInPanel(*root, *game.Find("ConsentDialog/Panel"),
                    {"Panel/Title", "Panel/Body", "Panel/Allow", "Panel/DontAllow", "Panel/Status"});
      if (!browser)
        gametest::KeepShot(game.Screenshot(),
                           Shot("consent-" + std::to_string(Localizator::GetLangIndex(language))).c_str());
      // Answering closes the dialog, so the next pass opens its own and `answered` is not used
      // after it goes out of scope.
      ASSERT_TRUE(game.Click(game.Find("ConsentDialog/Panel/Allow")));
      game.Step();
      EXPECT_TRUE(answered);
      EXPECT_FALSE(platform::ConsentDialog::IsOpen());
    }
  }
}

// All three are close to 9:16 (540/960 = 0.5625, 546/972 = 0.5617, 506/900 = 0.5622), so it is
// mainly the scale, and with it the rounding, that varies.
INSTANTIATE_TEST_SUITE_P(Screens, StandInScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
