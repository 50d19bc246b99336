/*
 * Checks how ReferrerReceiver sorts an install referrer into a type. The parameterised cases pass
 * the text in directly, while the later tests let the default constructor ask a replaceable
 * source. In both ways the full text has to stay readable unchanged.
 */
#include "services/platform/ReferrerReceiver.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/GameTestSupport.h"

namespace {

struct Case {
  const char* referrer;
  const char* type;
};

class ReferrerTypes : public ::testing::TestWithParam<Case> {};

TEST_P(ReferrerTypes, TheFirstMatchingRuleNamesTheSourceAndTheRawTextIsKept) {
  const Case& c = GetParam();
  ReferrerReceiver referrer(c.referrer);
  EXPECT_EQ(referrer.GetTypeReferrer(), c.type);
  EXPECT_EQ(referrer.GetFullReferrerString(), c.referrer);
}

// The rows fix which rule wins: with utm_campaign present, utm_medium=organic still gives organic,
// and a filled qorv_banner also goes before the campaign. An empty qorv_banner does not count, so
// the row with "qorv_banner=" falls through to organic.
INSTANTIATE_TEST_SUITE_P(
    Referrers, ReferrerTypes,
    ::testing::Values(Case{"utm_source=store&utm_medium=organic", "organic"},
                      Case{"utm_campaign=winter&utm_medium=organic", "organic"},
                      Case{"utm_medium=cpc&utm_campaign=winter", "\u0441ampaign"},
                      Case{"campaignId=42", "\u0441ampaign"}, Case{"utm_campaign=winter&qorv_banner=top", "qorvexa"},
                      Case{"qorv_banner=&utm_medium=organic", "organic"}, Case{"utm_source=friend", "other"},
                      Case{"", "other"},
                      // No "=": not a parameter at all.
                      Case{"utm_campaign&qorv_banner", "other"},
                      // A repeated key keeps its first value; what follows a second "=" is dropped.
                      Case{"utm_medium=organic&utm_medium=cpc&utm_campaign=x", "organic"},
                      Case{"utm_medium=cpc&utm_medium=organic&utm_campaign=x", "\u0441ampaign"},
                      Case{"utm_medium=organic=yes", "organic"}, Case{"&&utm_medium=organic&", "organic"}));

TEST(ReferrerReceiver, TheCampaignTypeStartsWithTheCyrillicLetter) {
  // D1 81 is the UTF-8 form of U+0441. The literal is split because "a" is a hex digit and would
  // otherwise be read as part of the escape.
  EXPECT_EQ(std::string(ReferrerReceiver::Campaign),
            "\xD1\x81"
            "ampaign");
}

class ReferrerSource : public gametest::GameTest {};

TEST_F(ReferrerSource, NoReferrerOrNoReceiverLeavesTheEmptyMarkerAndTheOtherType) {
  ReferrerReceiver::SetReferrerSource([] { return std::string(ReferrerReceiver::EmptyReferrer); });
  ReferrerReceiver none;
  EXPECT_EQ(none.GetFullReferrerString(), "EMPTY_REFERRER");
  EXPECT_EQ(none.GetTypeReferrer(), "other");

  // An empty function removes the source, and the receiver then falls back to the same marker.
  ReferrerReceiver::SetReferrerSource({});
  EXPECT_EQ(ReferrerReceiver().GetFullReferrerString(), "EMPTY_REFERRER");

  ReferrerReceiver::SetReferrerSource([] { return std::string("qorv_banner=1"); });
  ReferrerReceiver asked;
  EXPECT_EQ(asked.GetTypeReferrer(), "qorvexa");
  EXPECT_EQ(asked.GetFullReferrerString(), "qorv_banner=1");
}

}  // namespace
