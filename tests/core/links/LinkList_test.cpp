/*
 * Checks that a link is found by taking the first row of its kind and then the address for the
 * platform, with an empty string when either is missing. One test fills a table by hand, one reads
 * the game's own table through LinkList::Instance(), and one points the resources at a folder
 * whose table is absent or cut off.
 */
#include "core/links/LinkList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameTestSupport.h"
#include "engine/resources/Resources.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Platform = LinkList::Platform;

class LinkListTest : public gametest::GameTest {
 protected:
  // The resources root is shared by the whole process, so it is put back for the tests that run
  // later.
  ~LinkListTest() override { engine::Resources::set_root(previousRoot); }

  // A resources root of its own holding one file.
  void UseRootWith(const std::string& name, const std::string& text) {
    std::filesystem::path root = dataFolder / "assets";
    std::filesystem::create_directories(root / "links");
    std::ofstream(root / "links" / name) << text;
    engine::Resources::set_root(root);
  }

  // Taken while the fixture is being built, before a test body can change the root.
  std::filesystem::path previousRoot = engine::Resources::root();
};

TEST_F(LinkListTest, TheFirstRowOfAKindAnswersAndAMissingKindIsEmptyOnEveryPlatform) {
  LinkList table;
  table.Links = {{TypeLink::MarketGameLink, "https://a.example/android", "https://a.example/ios"},
                 {TypeLink::MarketGameLink, "https://b.example/android", "https://b.example/ios"},
                 {TypeLink::DiscordLink, "https://c.example/android", "https://c.example/ios"}};
  EXPECT_EQ(table.GetActualLink(TypeLink::MarketGameLink), "https://a.example/android");
  EXPECT_EQ(table.GetActualLink(TypeLink::DiscordLink), "https://c.example/android");
  EXPECT_EQ(table.GetActualLink(TypeLink::InviteLink), "");

  struct Case {
    Platform platform;
    std::string market;
  };
  // Only GooglePlay reads the first address of a row. AppStore and Amazon both read the second,
  // and Unknown gets an empty string even though the row exists.
  for (const Case& c :
       {Case{Platform::GooglePlay, "https://a.example/android"}, Case{Platform::AppStore, "https://a.example/ios"},
        Case{Platform::Amazon, "https://a.example/ios"}, Case{Platform::Unknown, ""}}) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    EXPECT_EQ(table.GetLink(TypeLink::MarketGameLink, c.platform), c.market);
    EXPECT_EQ(table.GetLink(TypeLink::ShareLink, c.platform), "");
  }
}

TEST_F(LinkListTest, TheGamesTableHasAnOpenableAddressForEveryKindThePlayerOpensOrShares) {
  LinkList& links = LinkList::Instance();
  for (TypeLink type : {TypeLink::MoreGamesLink, TypeLink::MarketGameLink, TypeLink::ShareLink, TypeLink::InviteLink,
                        TypeLink::DiscordLink}) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_TRUE(engine::Platform::is_openable_url(links.GetActualLink(type)));
    EXPECT_TRUE(engine::Platform::is_openable_url(links.GetLink(type, Platform::AppStore)));
  }
  // This kind only has to be present; it is not held to the openable check above.
  EXPECT_FALSE(links.GetActualLink(TypeLink::AnalyticsLink).empty());
}

TEST_F(LinkListTest, AMissingOrMalformedTableIsLoggedAndEveryLinkIsEmpty) {
  for (const char* text : {"", R"({"$type": "LinkList", "data": {"Links": [ {"TypeLink": 1, )"}) {
    SCOPED_TRACE(text);
    // Without the reset, Instance() could answer with a table read earlier and never look at the
    // new root.
    engine::ProcessState::reset_all();
    // An empty text is written under another name, so that pass finds no LinkList.json at all.
    UseRootWith(*text ? "LinkList.json" : "Other.txt", text);
    gametest::LogLines lines;
    LinkList& links = LinkList::Instance();
    EXPECT_TRUE(links.Links.empty());
    EXPECT_EQ(links.GetActualLink(TypeLink::MarketGameLink), "");
    EXPECT_EQ(links.GetLink(TypeLink::MarketGameLink, Platform::GooglePlay), "");
    // Exactly one line is expected: the loading reports the problem, and the lookups after it do
    // not repeat it.
    EXPECT_THAT(lines.with("LINKS"), ElementsAre(HasSubstr("no link table")));
  }
}

}  // namespace
