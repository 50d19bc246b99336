/*
 * Checks that the install referrer is asked for once, kept as JSON in a file of the data folder,
 * and read from there afterwards. The first two tests set the InstallReferrer setting, let Fetch
 * play frames until the answer is in, and compare the file or what ReferrerReceiver makes of it.
 * The last one plants damaged files instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/GameTestSupport.h"
#include "engine/json/Json.h"
#include "platform/InstallReferrerStandIn.h"
#include "services/platform/ReferrerReceiver.h"

namespace {

using platform::InstallReferrerStandIn;

class InstallReferrerTest : public gametest::GameTest {
 protected:
  std::filesystem::path File() const { return dataFolder / InstallReferrerStandIn::FileName; }
  std::string Stored() const {
    std::ifstream in(File());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Asks the built-in server and plays frames until it answered.
  void Fetch() {
    InstallReferrerStandIn::instance().Fetch();
    app.run_until([] { return !InstallReferrerStandIn::instance().IsFetching(); }, 30);
  }
  void SetReferrerSetting(const std::string& json) {
    // An empty argument loads a config without the key, while a pair of quotes gives the key an
    // empty text; the second test depends on that difference.
    engine::Config::instance().load_text(json.empty() ? "{}" : R"({"InstallReferrer":)" + json + "}");
  }
};

TEST_F(InstallReferrerTest, TheInstallRouteIsAskedOncePerInstallAndItsAnswerKept) {
  SetReferrerSetting(R"("utm_medium=cpc&utm_campaign=spring")");
  EXPECT_EQ(InstallReferrerStandIn::instance().getReferrer(), "EMPTY_REFERRER") << "nothing asked yet";
  Fetch();
  EXPECT_EQ(engine::json::parse(Stored())["referrer"], "utm_medium=cpc&utm_campaign=spring");
  ReferrerReceiver referrer;
  // The first letter is the Cyrillic U+0441, so a retyped Latin "campaign" would not compare
  // equal.
  EXPECT_EQ(referrer.GetTypeReferrer(), "\u0441ampaign");
  EXPECT_EQ(referrer.GetFullReferrerString(), "utm_medium=cpc&utm_campaign=spring");

  // A later start keeps what the install was told.
  SetReferrerSetting(R"("utm_medium=organic")");
  Fetch();
  EXPECT_EQ(ReferrerReceiver().GetFullReferrerString(), "utm_medium=cpc&utm_campaign=spring");
}

TEST_F(InstallReferrerTest, WithoutTheSettingThereIsNoneAndAnEmptyTextIsAReferrerOfItsOwn) {
  struct Case {
    const char* setting;
    const char* full;
  };
  for (const Case& c : {Case{"", "EMPTY_REFERRER"}, Case{R"("")", ""}}) {
    SCOPED_TRACE(c.setting);
    // Without this the second case would be served the answer kept by the first.
    std::filesystem::remove(File());
    SetReferrerSetting(c.setting);
    Fetch();
    EXPECT_TRUE(std::filesystem::exists(File())) << "the answer is kept either way";
    ReferrerReceiver referrer;
    EXPECT_EQ(referrer.GetFullReferrerString(), c.full);
    EXPECT_EQ(referrer.GetTypeReferrer(), "other");
  }
}

TEST_F(InstallReferrerTest, ADamagedAnswerFileIsLoggedAndCountsAsNone) {
  // Text that does not parse, a referrer of the wrong type, and valid JSON that is no object.
  for (const char* text : {"{ not json", R"({"referrer": 7})", "[]"}) {
    SCOPED_TRACE(text);
    std::filesystem::create_directories(dataFolder);
    std::ofstream(File()) << text;
    gametest::LogLines lines;
    EXPECT_EQ(InstallReferrerStandIn::instance().getReferrer(), "EMPTY_REFERRER");
    EXPECT_EQ(lines.with("REFERRER:").size(), 1u);
  }
}

}  // namespace
