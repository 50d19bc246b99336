/*
 * Checks how ad tokens are read from a JSON description and looked up by type. Parsing turns the
 * text into top-level parameters and a list of platform entries; the lookup asks the Google Play
 * entry first and then the top level. The last test reads the settings that ship with the game
 * instead of a literal.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameTestSupport.h"
#include "services/ads/QorvexaIDChecker.h"

namespace {

using IDCheckerInternalQorvexa::TokenInformation;

TEST(QorvexaIDCheckerTest, TokensComeFromTheGooglePlayEntryThenTheTopLevelParams) {
  const TokenInformation info = TokenInformation::Parse(R"({
    "params": {"analytics_key": " top-key ", "mediation_rewarded": "top-rewarded", "qorvexa_token": 42},
    "platforms": [
      {"bundle": "x", "platform": "appstore", "params": {"mediation_rewarded": "ios-rewarded"}},
      {"bundle": " com.vontaro.glimmora ", "platform": " google_play ",
       "params": {"mediation_rewarded": "\tplay-rewarded\n", "mediation_interstitial": "play-inter"}},
      {"platform": "google_play", "params": {"app_version": "second entry"}}
    ]})");
  struct Case {
    TokenType type;
    const char* token;
  };
  // mediation_rewarded appears in three places and the Google Play value wins; analytics_key falls
  // back to the top level and loses its blanks; the number 42 comes back as text. app_version
  // stands in the second google_play entry alone, so its empty result shows that the search stops
  // at the first one.
  for (const Case& c :
       {Case{TokenType::Mediation_rewarded, "play-rewarded"}, Case{TokenType::Mediation_interstitial, "play-inter"},
        Case{TokenType::Analytics_key, "top-key"}, Case{TokenType::Qorvexa_Token, "42"},
        Case{TokenType::App_version, ""}, Case{TokenType::Queue_native, ""}}) {
    SCOPED_TRACE(TokenTypeName(c.type));
    EXPECT_EQ(QorvexaIDChecker::Lookup(info, TokenTypeName(c.type)), c.token);
  }
  // Parsing keeps the entries in file order, other platforms included; a missing bundle becomes an
  // empty string.
  ASSERT_EQ(info.Data.size(), 3u);
  EXPECT_EQ(info.Data[1].Bundle, "com.vontaro.glimmora");
  EXPECT_EQ(info.Data[1].Type, IDCheckerInternalQorvexa::PlatformType::GooglePlay);
  EXPECT_EQ(info.Data[0].Type, IDCheckerInternalQorvexa::PlatformType::AppStore);
  EXPECT_EQ(info.Data[2].Bundle, "");
}

TEST(QorvexaIDCheckerTest, ATextThatIsNotAnObjectOrReportsAnErrorGivesEmptyTokens) {
  // The first text has a usable key, yet its error field voids the whole answer.
  for (const char* text : {R"({"error": "no app", "params": {"analytics_key": "k"}})", "[1, 2]", "not json", ""}) {
    SCOPED_TRACE(text);
    const TokenInformation info = TokenInformation::Parse(text);
    EXPECT_EQ(QorvexaIDChecker::Lookup(info, "Analytics_key"), "");
    EXPECT_TRUE(info.Data.empty());
  }
}

// The authored asset holds the units the game starts with.
class QorvexaIDSettingsTest : public gametest::GameTest {};

TEST_F(QorvexaIDSettingsTest, TheAuthoredSettingsNameTheMediationUnitsAndTheKeys) {
  for (TokenType type : {TokenType::Analytics_key, TokenType::Qorvexa_Token, TokenType::Mediation_interstitial,
                         TokenType::Mediation_rewarded})
    EXPECT_FALSE(QorvexaIDChecker::GetTokenByType(type).empty()) << TokenTypeName(type);
  // Two equal ids would pass the check for emptiness, so they are compared as well.
  EXPECT_NE(QorvexaIDChecker::GetTokenByType(TokenType::Mediation_interstitial),
            QorvexaIDChecker::GetTokenByType(TokenType::Mediation_rewarded));
}

}  // namespace
