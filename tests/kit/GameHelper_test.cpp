/*
 * Pins down the game's text and number helpers: shortened prices, timer and clock texts, item
 * counts per planet region and date conversions in UTC. Most tests walk a table of inputs with
 * expected results and stream the input into the failure message, so the broken row can be told
 * from the output. Money, region and date tests need no set-up, whereas those on GameHelperWords
 * share a small translation table and a forced language. That state is global, as is the game time
 * one test writes, so the fixture clears it after each test.
 */
#include "kit/GameHelper.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "core/data/PlanetItem.h"
#include "engine/core/Time.h"
#include "engine/services/Preferences.h"
#include "kit/Localizator.h"

namespace {

// Every factor of 1000 moves on one suffix: K, M, B, T, then letter pairs from aa at 1e15. 1e90 is
// 25 steps after aa and gives az, so 1e93 rolls over to ba. The suffix is chosen before rounding,
// which is why 999999 reads 1000K and not 1M.
TEST(GameHelperMoney, FormatPriceWithDecimals) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {999.4, "999"},
      {999.5, "1000"},  // below 1000 stays whole, even when it rounds up to 1000
      {0.5, "1"},
      {-0.4, "0"},
      {-5000, "-5000"},  // negatives never get a suffix
      {-2.5, "-3"},
      {1000, "1K"},
      {1004, "1K"},
      {1005, "1.01K"},  // halves away from zero on the 15-digit value
      {1040, "1.04K"},
      {1234, "1.23K"},
      {1500, "1.5K"},
      {999999, "1000K"},
      {1e6, "1M"},
      {12500000, "12.5M"},
      {999999999, "1000M"},
      {1e9, "1B"},
      {1e12, "1T"},
      {999999999999999, "1000T"},
      {1e15, "1aa"},
      {std::nextafter(1e18, 0), "1000aa"},
      {1e18, "1ab"},
      {2.5e18, "2.5ab"},
      {1e21, "1ac"},
      {1e90, "1az"},
      {1e93, "1ba"},
      {1e96, "1bb"},
      {DBL_MAX, "179.77dt"},
      {INFINITY, "179.77dt"},  // taken as the largest double instead of looping for ever
  };
  for (const Case& c : cases) EXPECT_EQ(GameHelper::FormatPrice(c.value, true), c.expected) << c.value;
}

// With decimals off, the shown part is rounded to a whole number, so 1500 becomes 2K and 2500
// becomes 3K. Negative values still get no suffix. The unsigned overload shows decimals when no
// flag is passed, and its largest value, about 1.845e19, lands in the ab range as 18.45ab.
TEST(GameHelperMoney, FormatPriceWholeNumbersRoundHalvesAwayFromZero) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {999, "999"},  {1234, "1K"},    {1500, "2K"},   {2500, "3K"},     {999999, "1000K"},
      {1.5e6, "2M"}, {2.5e18, "3ab"}, {12345, "12K"}, {-1500, "-1500"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameHelper::FormatPrice(c.value, false), c.expected) << c.value;
  EXPECT_EQ(GameHelper::FormatPrice(uint64_t{1234}), "1.23K");
  EXPECT_EQ(GameHelper::FormatPrice(uint64_t{18446744073709551615u}), "18.45ab");
}

// Zeros go only after the decimal point: 10 must not shrink to 1, and 100.5 keeps its inner zeros.
// 0.001 rounds away to nothing and leaves a bare 0 without a point.
TEST(GameHelperMoney, FormatNumberToDigitsTrimsOnlyTrailingZeros) {
  EXPECT_EQ(GameHelper::FormatNumberToDigits(10, true, "K"), "10K");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(100.5, true, "M"), "100.5M");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(0.001, true), "0");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(2.5, false, "x"), "3x");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(7.25, true), "7.25");
}

TEST(GameHelperMoney, TextsUseAPointWhateverTheLocale) {
  // Only takes effect where the locale is installed; the text must not change either way.
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied into a string because the next setlocale call may overwrite the buffer the pointer
  // refers to.
  const std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  // A German locale would write a decimal comma if the formatting went through the C locale.
  EXPECT_EQ(GameHelper::FormatPrice(1234, true), "1.23K");
  std::setlocale(LC_ALL, saved.c_str());
}

// Gives the value that a shortened price stands for, as a number. Below 1000 the fraction is cut,
// so 999.9 gives 999; above, the count of thousands, millions and so on is rounded to a whole one.
// Halves go to the even neighbour, so 2500 gives 2000 while FormatPrice shows 3K for the same
// input.
TEST(GameHelperMoney, GetNumberAsFormatPriceRoundsHalvesToEven) {
  struct Case {
    double value;
    double expected;
  } cases[] = {
      {999.9, 999},  {-5.5, -5},   {1234, 1000}, {2500, 2000},   {3500, 4000},
      {999999, 1e6}, {1.5e6, 2e6}, {2.5e9, 2e9}, {1.5e12, 2e12},
  };
  for (const Case& c : cases) EXPECT_EQ(GameHelper::GetNumberAsFormatPrice(c.value), c.expected) << c.value;
  // From 1e15 the shown part goes through single precision, so the result is only close.
  EXPECT_NEAR(GameHelper::GetNumberAsFormatPrice(1e15), 1e15, 1e15 * 1e-6);
  EXPECT_NEAR(GameHelper::GetNumberAsFormatPrice(2.5e18), 2e18, 2e18 * 1e-6);
  EXPECT_NEAR(GameHelper::GetNumberAsFormatPrice(3.5e18), 4e18, 4e18 * 1e-6);
  // The second argument is the step. 0.75 is 1.5 steps of 0.5, the half goes to the even 2 steps,
  // and the result is 1.
  EXPECT_EQ(GameHelper::Round(2.5, 1), 2);
  EXPECT_EQ(GameHelper::Round(7.5, 0.5), 7.5);
  EXPECT_EQ(GameHelper::Round(0.75, 0.5), 1);
}

// Base for the texts that take their unit words from Localizator. The table holds only the four
// keys these tests need, with one-letter words that keep the expected strings short.
class GameHelperWords : public ::testing::Test {
 protected:
  void SetUp() override {
    Localizator::LoadFromText(
        std::string("Key\tEnglish\tRussian\ntimerHour\th\tч\ntimerMinut\tm\tм\ntimerSec\ts\tс\n"
                    "TimerTextForThePlanet.NewYear\td\tд\n"));
    // Forced so that the results do not depend on the language the device reports.
    engine::Preferences::set_int(Localizator::FORCE_LANG_KEY, static_cast<int>(Language::English));
  }
  // The forced language, the table and the clock outlive a test, so leaving any of them would
  // change the results of later ones.
  void TearDown() override {
    engine::Preferences::delete_key(Localizator::FORCE_LANG_KEY);
    Localizator::Reload();
    engine::Time::reset();
  }
};

// 3725 seconds are 1 hour, 2 minutes and 5 seconds, or 62 minutes and 5 seconds where hours are
// not split off. Fractions are cut, hours may grow past two digits, and negative or NaN input
// shows as zero.
TEST_F(GameHelperWords, TimerTexts) {
  struct Case {
    double seconds;
    const char* withSeconds;
    const char* withoutSeconds;
    const char* minutesSeconds;
  } cases[] = {
      {3725, "01:02:05", "01:02", "62:05"},       {3725.99, "01:02:05", "01:02", "62:05"},
      {360000, "100:00:00", "100:00", "6000:00"}, {59, "00:00:59", "00:00", "00:59"},
      {0, "00:00:00", "00:00", "00:00"},          {-5, "00:00:00", "00:00", "00:00"},
      {NAN, "00:00:00", "00:00", "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameHelper::GetTimeStringLikeTimer(c.seconds, true), c.withSeconds) << c.seconds;
    EXPECT_EQ(GameHelper::GetTimeStringLikeTimer(c.seconds, false), c.withoutSeconds) << c.seconds;
    EXPECT_EQ(GameHelper::GetTimeStringMinutesSeconds(c.seconds), c.minutesSeconds) << c.seconds;
  }
  // Building from seconds does the split and stops at zero; building from three parts takes them
  // as given.
  const TimeLeft split(3725.0);
  EXPECT_EQ(split.Hours, 1);
  EXPECT_EQ(split.Minutes, 2);
  EXPECT_EQ(split.Seconds, 5);
  EXPECT_EQ(TimeLeft(-1.0).Hours, 0);
  EXPECT_EQ(GameHelper::GetTimeStringLikeTimer(split), "01:02:05");
  // The split form is shown as it is, negative parts included.
  EXPECT_EQ(GameHelper::GetTimeStringLikeTimer(TimeLeft(-1, 5, 3)), "-01:05:03");
}

TEST_F(GameHelperWords, AnimatedDividerBlinksOnGameTime) {
  struct Case {
    double time;
    const char* divider;
  } cases[] = {{0, "  "}, {0.5, ":"}, {1.0, "  "}, {1.5, ":"}};  // |sin(4.5)| counts, not its sign
  for (const Case& c : cases) {
    // Written straight into the engine's time state, so the blink can be checked at exact moments
    // without stepping frames.
    engine::Time::state().time = c.time;
    EXPECT_EQ(GameHelper::GetAnimDivide(), c.divider) << c.time;
    EXPECT_EQ(GameHelper::GetTimeStringLikeTimer(3725, true, true),
              std::string("01") + c.divider + "02" + c.divider + "05");
  }
}

// The clock form pads each part to two digits. The day form shows just two units without padding:
// days and hours from one day on, else hours and minutes, else minutes and seconds.
TEST_F(GameHelperWords, ClockAndDayTextsUseTheCurrentLanguage) {
  EXPECT_EQ(GameHelper::GetTimeStringLikeClock(3725), "01h 02m 05s");
  EXPECT_EQ(GameHelper::GetTimeStringLikeClock(3725, false), "01h 02m");
  EXPECT_EQ(GameHelper::GetTimeStringLikeClock(TimeLeft(100, 0, 7)), "100h 00m 07s");
  struct Case {
    double seconds;
    const char* expected;
  } cases[] = {
      {90000, "1 d 1 h"},    {3600, "1 h 0 m"},    {59, "0 m 59 s"}, {2 * 86400 + 59, "2 d 0 h"},
      {3599.9, "59 m 59 s"}, {-90000, "-1 h 0 m"},  // not floored: a passed deadline keeps its sign
  };
  // 90000 is 86400 + 3600, hence 1 d 1 h. -90000 is minus 25 hours, which does not take the day
  // form; what remains after whole days is -1 hour.
  for (const Case& c : cases) {
    EXPECT_EQ(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(c.seconds), c.expected) << c.seconds;
  }
  EXPECT_EQ(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(TimeLeft(25, 3, 4)), "1 d 1 h");
  EXPECT_EQ(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(TimeLeft(0, 3, 4)), "3 m 4 s");
  EXPECT_EQ(GameHelper::GetTimeStringLikeDay(200000), "2 d");
  EXPECT_EQ(GameHelper::GetTimeStringLikeDay(-86400), "-1 d");

  // The unit words are looked up on each call, so the same input reads differently right after the
  // switch.
  Localizator::ChangeLanguage(Language::Russian);
  EXPECT_EQ(GameHelper::GetTimeStringLikeClock(3725), "01ч 02м 05с");
  EXPECT_EQ(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(90000), "1 д 1 ч");
}

TEST(GameHelperRegions, CountsEveryKindOfItemOfTheRegion) {
  PlanetItem planet;
  auto& field = planet.PlanetResourceData;
  field.Capsules.resize(3);  // the field's capsules sit in region 0
  // These capsules count for region 2, the index they are stored under.
  planet.PlanetCapsuleData.RegionData[2]->Capsules.resize(4);
  for (int i = 0; i < 5; ++i) field.Cretures.push_back(std::make_shared<CreatureItem>(0, i % 3));
  // An empty slot must be skipped, neither counted nor dereferenced.
  field.Cretures.push_back(nullptr);
  auto box = std::make_shared<StoreBoxItem>();
  box->IdRegion = 2;
  // The same box sits in the list twice and counts twice, since entries are counted and not
  // distinct objects.
  field.StoreBoxes = {box, box};
  auto pack = std::make_shared<CreaturePackBoxElement>();
  pack->IdRegion = 0;
  field.CreaturePackBoxes = {pack};
  // Creatures i % 3: regions 0, 1, 2, 0, 1.
  EXPECT_EQ(GameHelper::GetCountGameItemsByRegion(planet, 0), 3 + 2 + 1);
  EXPECT_EQ(GameHelper::GetCountGameItemsByRegion(planet, 1), 2);
  EXPECT_EQ(GameHelper::GetCountGameItemsByRegion(planet, 2), 4 + 1 + 2);
  EXPECT_EQ(GameHelper::GetCountGameItemsByRegion(planet, 4), 0);
  // An id that matches nothing gives 0, a negative one included.
  EXPECT_EQ(GameHelper::GetCountGameItemsByRegion(planet, 7), 0);
  EXPECT_EQ(GameHelper::GetCountGameItemsByRegion(planet, -1), 0);
}

// The second constructor argument is the region, so all creatures sit in region 1. Fifteen leave
// room and the sixteenth fills it.
TEST(GameHelperRegions, FullFromSixteenItems) {
  PlanetItem planet;
  auto& creatures = planet.PlanetResourceData.Cretures;
  for (int i = 0; i < 15; ++i) creatures.push_back(std::make_shared<CreatureItem>(6, 1));
  EXPECT_FALSE(GameHelper::IsRegionFull(planet, 1));
  creatures.push_back(std::make_shared<CreatureItem>(6, 1));
  EXPECT_TRUE(GameHelper::IsRegionFull(planet, 1));

  // The second-region test swaps the stored bubbles for the given count.
  creatures.resize(12);
  planet.PlanetCapsuleData.RegionData[1]->Capsules.resize(5);
  // 12 creatures and 5 stored capsules make 17. The next two checks put 3 and 4 in place of the 5,
  // giving 15 and 16, one on each side of the limit.
  EXPECT_TRUE(GameHelper::IsRegionFull(planet, 1));
  EXPECT_FALSE(GameHelper::IsSecondRegionFull(planet, 3));
  EXPECT_TRUE(GameHelper::IsSecondRegionFull(planet, 4));
}

// Texts are read as UTC. Day, month and hour may have one digit, spaces around the text are
// ignored, and the time or just its seconds may be left out and then count as zero.
TEST(GameHelperDates, ParsesDayMonthYear) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"01.01.2020", 1577836800},      {"1.1.2020", 1577836800},
      {" 01.01.2020 ", 1577836800},    {"15.06.2021 13:45:30", 1623764730},
      {"15.06.2021 9:05", 1623747900}, {"29.02.2024 00:00", 1709164800},
      {"01.01.1970 00:00:01", 1},      {"31.12.9999 23:59:59", 253402300799},
  };
  for (const Case& c : cases) EXPECT_EQ(GameHelper::ParseStringDateToTimestamp(c.text), c.expected) << c.text;
}

// Both kinds of rejection throw runtime_error, and the message tells them apart: a text that does
// not parse must not carry the one kept for dates that parse but are too early.
TEST(GameHelperDates, RejectsWhatDoesNotParseAndDatesUpTo1970) {
  for (const char* text : {"", "2020-01-01", "01/01/2020", "29.02.2021", "31.04.2020", "13.13.2020", "00.01.2020",
                           "01.01.20", "01.01.2020 25:00", "01.01.2020 10:60", "01.01.2020 10", "01.01.2020x",
                           "01.01.202010:00", "01.01.2020 10:00 pm", "001.01.2020"}) {
    try {
      GameHelper::ParseStringDateToTimestamp(text);
      // Reached only if the call returned, so accepting a bad text fails the test instead of
      // passing silently.
      ADD_FAILURE() << "parsed " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()), "Invalid start date") << text;
    }
  }
  // The start of 1970 is timestamp 0 and is refused together with negative ones; one second later
  // is the earliest accepted.
  for (const char* text : {"01.01.1970", "01.01.1970 00:00:00", "31.12.1969 23:59:59", "01.01.0001"}) {
    try {
      GameHelper::ParseStringDateToTimestamp(text);
      ADD_FAILURE() << "parsed " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid start date") << text;
    }
  }
}

// Seconds are floored to the day, so 86399.9 still belongs to the first day and -1 to the day
// before it.
TEST(GameHelperDates, FormatsTheUtcDay) {
  struct Case {
    double seconds;
    const char* expected;
  } cases[] = {
      {0, "1970-01-01"},          {86399.9, "1970-01-01"},    {-1, "1969-12-31"},
      {1577836799, "2019-12-31"}, {1709164800, "2024-02-29"}, {253402300799, "9999-12-31"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameHelper::ParseTimestampToDateYYYYMMDD(c.seconds), c.expected) << c.seconds;
  EXPECT_EQ(GameHelper::ParseTimestampToDateYYYYMMDD(GameHelper::ParseStringDateToTimestamp("05.11.2023 18:00")),
            "2023-11-05");
  // One second past the last day of year 9999, where the four-digit year ends. NaN must be refused
  // as well, since it fits no day.
  EXPECT_THROW(GameHelper::ParseTimestampToDateYYYYMMDD(253402300800), std::out_of_range);
  EXPECT_THROW(GameHelper::ParseTimestampToDateYYYYMMDD(NAN), std::out_of_range);
}

}  // namespace
