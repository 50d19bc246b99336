/*
 * Computes display texts from plain numbers and reads dates back, holding no state of its own.
 * Durations given in seconds are first cut to a whole count inside the int64 range, then split
 * into units whose words come from Localizator, so the same duration reads differently after a
 * language switch. Large amounts take their suffix and divisor from one shared step count, which
 * keeps the two in agreement. Dates go through a pair of day-number conversions that undo each
 * other. Region counts and double-coins timers are passed on to the core classes that own those
 * rules.
 */
#include "kit/GameHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/data/PlanetItem.h"
#include "core/data/TimerObject.h"
#include "core/data/TypeCoins.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetsDB.h"
#include "core/planets/RaceTree.h"
#include "core/planets/RegionItems.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/time/TimerText.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "kit/Localizator.h"
#include "kit/helpers/NumberText.h"

namespace {

// n steps of 1000 above 1e15 and the limit 10^(18 + 3n) it stopped at. n is a byte in the saved formats'
// heritage; no finite double gets past 97, and infinity is taken as the largest double so the loop ends.
struct LongSuffix {
  uint8_t n = 0;
  double limit = 1e18;
};

// Each passed limit adds one step: 2.5e18 passes 1e18 but not 1e21, so n is 1 and the limit 1e21.
// The leading number is then value / 10^(15 + 3n), here 2.5.
LongSuffix CountLongSuffix(double value) {
  LongSuffix s;
  value = std::min(value, DBL_MAX);
  while (s.limit <= value) {
    ++s.n;
    s.limit = std::pow(10.0, 18 + 3 * s.n);
  }
  return s;
}

// Unknown makes Localizator use the language in force at the time of the call.
std::string Word(std::string_view key) { return Localizator::Translate(key, Language::Unknown); }

int64_t WholeSecondsFloored(double seconds) {
  // The negated test sends NaN to 0 along with zero and negative input.
  if (!(seconds > 0)) return 0;
  // 9.2e18 lies just below the largest int64_t, so the cast stays defined even for infinity.
  return static_cast<int64_t>(std::trunc(std::min(seconds, 9.2e18)));
}

int64_t WholeSeconds(double seconds) {
  // clamp lets NaN through, and casting NaN to an integer is undefined, so it is caught first.
  if (std::isnan(seconds)) return 0;
  return static_cast<int64_t>(std::trunc(std::clamp(seconds, -9.2e18, 9.2e18)));
}

std::string Divider(bool withAnimDevide) { return withAnimDevide ? GameHelper::GetAnimDivide() : ":"; }

std::string Pair(int64_t number, std::string_view key) { return fmt::format("{} {}", number, Word(key)); }

// Units below the two shown are dropped, not rounded: 1 day, 1 hour and 59 minutes reads as 1 day
// 1 hour. Expects the parts already split, with hours below 24 and minutes and seconds below 60.
std::string DayHoursMinutesSeconds(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
  if (days > 0) return Pair(days, "TimerTextForThePlanet.NewYear") + " " + Pair(hours, "timerHour");
  if (hours == 0) return Pair(minutes, "timerMinut") + " " + Pair(seconds, "timerSec");
  return Pair(hours, "timerHour") + " " + Pair(minutes, "timerMinut");
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at its end, where it shifts no other month.
  y -= m <= 2;
  // Eras are blocks of 400 years, or 146097 days. Subtracting 399 makes the division round down
  // for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // (153 * month + 2) / 5 gives the days before a month counted from March = 0: 0, 31, 61, 92 and
  // so on.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day number of 1970-01-01 counted from 0000-03-01. For that date era is 4 and doe
  // 135080, and 4 * 146097 + 135080 - 719468 is 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, through the same eras and March-based years.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out of the day of the era before dividing by 365; without that the last
  // days of long spans would slip into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // Back from March = 0 to calendar months: 9 is December, 10 is January. The next line returns
  // January and February to the following calendar year.
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

// m must be 1 to 12, as it indexes the array unchecked.
unsigned DaysInMonth(int64_t y, unsigned m) {
  static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

// Reads 1 to maxDigits digits at text[i].
bool ReadNumber(std::string_view text, std::size_t& i, int minDigits, int maxDigits, int& out) {
  int count = 0;
  out = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && count < maxDigits) {
    out = out * 10 + (text[i] - '0');
    ++i;
    ++count;
  }
  // A digit left over after maxDigits is a failure, so "123" is not read as a two-digit 12. The
  // index has moved even when this fails, so callers give up rather than try again.
  return count >= minDigits && !(i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])));
}

// Moves on only when the character matches, which lets a caller test for an optional part.
bool Expect(std::string_view text, std::size_t& i, char c) {
  if (i < text.size() && text[i] == c) {
    ++i;
    return true;
  }
  return false;
}

void SkipBlanks(std::string_view text, std::size_t& i) {
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
}

[[noreturn]] void NotADate(std::string_view date) {
  throw std::runtime_error(fmt::format("The text \"{}\" is not a day.month.year date", date));
}

}  // namespace

std::string GameHelper::FormatPrice(double value, bool willShowDouble) {
  if (std::isnan(value)) value = 0;
  if (value >= 1e15) {
    const LongSuffix s = CountLongSuffix(value);
    // The step count is written as two base-26 digits: n = 0 gives "aa", 1 gives "ab", 26 gives
    // "ba".
    const char suffix[] = {static_cast<char>(aCode + s.n / 26), static_cast<char>(aCode + s.n % 26), 0};
    return FormatNumberToDigits(std::min(value, DBL_MAX) / std::pow(10.0, 15 + 3 * s.n), willShowDouble, suffix);
  }
  // Negative amounts also end here, whatever their size, and get no suffix.
  if (value < 1000) return NumberText::Fixed(value, 0);
  if (value < 1e6) return FormatNumberToDigits(value / 1e3, willShowDouble, "K");
  if (value < 1e9) return FormatNumberToDigits(value / 1e6, willShowDouble, "M");
  if (value < 1e12) return FormatNumberToDigits(value / 1e9, willShowDouble, "B");
  return FormatNumberToDigits(value / 1e12, willShowDouble, "T");
}

std::string GameHelper::FormatPrice(uint64_t value) { return FormatPrice(static_cast<double>(value), true); }

std::string GameHelper::FormatNumberToDigits(double number, bool format, std::string_view optional) {
  if (!format) return NumberText::Fixed(number, 0) + std::string(optional);
  // The zero stripping below relies on the two decimals: "2.50" becomes "2.5" and "3.00" becomes
  // "3.", which then loses its point. A whole "100" would shrink to "1".
  std::string text = NumberText::Fixed(number, 2);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + std::string(optional);
}

double GameHelper::GetNumberAsFormatPrice(double value) {
  if (value >= 1e15) {
    const LongSuffix s = CountLongSuffix(value);
    // limit is 1000 times the unit of the suffix, so this is the number shown before it: 2.5e15
    // gives 2.5, halves go to even, and the result is about 2e15.
    const float k = engine::math::round_half_even(static_cast<float>(value * 1000 / s.limit));
    return s.limit * static_cast<double>(k / 1000.0f);
  }
  if (value < 1000) return std::trunc(value);
  if (value < 1e6) return Round(value, 1e3);
  if (value < 1e9) return Round(value, 1e6);
  if (value < 1e12) return Round(value, 1e9);
  return Round(value, 1e12);
}

double GameHelper::Round(double value, double accuracy) {
  // The cast to float comes before the rounding and can create a tie: 2500000001 / 1e9 becomes
  // exactly 2.5f and rounds to 2, where double precision would give 3.
  return static_cast<double>(engine::math::round_half_even(static_cast<float>(value / accuracy))) * accuracy;
}

std::string GameHelper::GetTimeStringLikeTimer(double seconds, bool withSecond, bool withAnimDevide) {
  return TimerText::LikeTimer(seconds, withSecond, withAnimDevide);
}

std::string GameHelper::GetTimeStringLikeTimer(const TimeLeft& time, bool withSecond, bool withAnimDevide) {
  const std::string d = Divider(withAnimDevide);
  std::string text = NumberText::TwoDigits(time.Hours) + d + NumberText::TwoDigits(time.Minutes);
  if (withSecond) text += d + NumberText::TwoDigits(time.Seconds);
  return text;
}

std::string GameHelper::GetTimeStringMinutesSeconds(double seconds, bool withAnimDevide) {
  const int64_t s = WholeSecondsFloored(seconds);
  // Minutes are not wrapped into hours: 3725 seconds reads 62:05.
  return NumberText::TwoDigits(s / 60) + Divider(withAnimDevide) + NumberText::TwoDigits(s % 60);
}

std::string GameHelper::GetAnimDivide() { return TimerText::AnimDivide(); }

std::string GameHelper::GetTimeStringLikeClock(double seconds, bool withSecond) {
  const int64_t s = WholeSecondsFloored(seconds);
  const int64_t h = s / 3600;
  // Minutes past the full hours: 3725 seconds gives h = 1 and m = 62 - 60 = 2. Hours run on past
  // 24.
  const int64_t m = s / 60 - 60 * h;
  std::string text = NumberText::TwoDigits(h) + Word("timerHour") + " " + NumberText::TwoDigits(m) + Word("timerMinut");
  if (withSecond) text += " " + NumberText::TwoDigits(s % 60) + Word("timerSec");
  return text;
}

std::string GameHelper::GetTimeStringLikeClock(const TimeLeft& time, bool withSecond) {
  std::string text = NumberText::TwoDigits(time.Hours) + Word("timerHour") + " " + NumberText::TwoDigits(time.Minutes) +
                     Word("timerMinut");
  if (withSecond) text += " " + NumberText::TwoDigits(time.Seconds) + Word("timerSec");
  return text;
}

std::string GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(double seconds) {
  // Not floored at 0: a passed deadline shows negative parts.
  const int64_t s = WholeSeconds(seconds);
  const int64_t hours = s / 3600;
  return DayHoursMinutesSeconds(hours / 24, hours % 24, (s / 60) % 60, s % 60);
}

std::string GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(const TimeLeft& time) {
  // Hours holds the whole duration's hours, so days are split off here: 49 becomes 2 days 1 hour.
  return DayHoursMinutesSeconds(time.Hours / 24, time.Hours % 24, time.Minutes, time.Seconds);
}

std::string GameHelper::GetTimeStringLikeDay(double seconds) {
  // Only full days count: 86399 seconds is still 0.
  return Pair(WholeSeconds(seconds) / 86400, "TimerTextForThePlanet.NewYear");
}

int GameHelper::GetCountGameItemsByRegion(const PlanetItem& planet, int idRegion) {
  return RegionItems::Count(planet, idRegion);
}

bool GameHelper::IsRegionFull(const PlanetItem& planet, int idRegion) { return RegionItems::IsFull(planet, idRegion); }

int GameHelper::GetCountGameItemsByRegion(int idRegion, int indexPlanet) {
  return RegionItems::Count(idRegion, indexPlanet);
}

bool GameHelper::IsRegionFull(int idRegion, int indexPlanet) { return RegionItems::IsFull(idRegion, indexPlanet); }

int GameHelper::GetMaxCreatureId() {
  return RaceTree::GetMaxCreature(CurrentRace());
}

bool GameHelper::DoesPlanetUseRemoteBundles(int planetId) {
  return PlanetsDB::Current().GetPlanetByID(planetId).UseRemoteAssets;
}

bool GameHelper::IsSecondRegionFull(const PlanetItem& firstPlanet, int numberOfBubbles) {
  int stored = 0;
  const auto& regions = firstPlanet.PlanetCapsuleData.RegionData;
  if (regions.size() > 1 && regions[1]) stored = static_cast<int>(regions[1]->Capsules.size());
  // The region's count already includes its stored capsules, so they are taken out before the
  // given number goes in. With 10 items, 4 of them capsules, and 6 bubbles given, 12 is compared
  // with the capacity. A missing or null region 1 has nothing to take out.
  return numberOfBubbles + GetCountGameItemsByRegion(firstPlanet, 1) - stored >= RegionCapacity;
}

std::shared_ptr<TimerObject> GameHelper::Get2xTimer(const std::vector<std::shared_ptr<TimerObject>>& timers,
                                                    TypeCoins currency) {
  return DoubleCoinsTimer::Find(timers, currency);
}

std::shared_ptr<TimerObject> GameHelper::Get2xTimer() { return DoubleCoinsTimer::Current(); }

double GameHelper::ParseStringDateToTimestamp(std::string_view date) {
  std::size_t i = 0;
  SkipBlanks(date, i);
  int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(date, i, 1, 2, day) || !Expect(date, i, '.') || !ReadNumber(date, i, 1, 2, month) ||
      !Expect(date, i, '.') || !ReadNumber(date, i, 4, 4, year)) {
    NotADate(date);
  }
  const std::size_t afterDate = i;
  SkipBlanks(date, i);
  if (i < date.size()) {
    if (i == afterDate) NotADate(date);  // the time needs a blank before it
    if (!ReadNumber(date, i, 1, 2, hour) || !Expect(date, i, ':') || !ReadNumber(date, i, 2, 2, minute)) {
      NotADate(date);
    }
    // A second colon commits to seconds: "1.2.2024 5:07" is accepted, "1.2.2024 5:07:" is not.
    if (Expect(date, i, ':') && !ReadNumber(date, i, 2, 2, second)) NotADate(date);
    SkipBlanks(date, i);
    if (i < date.size()) NotADate(date);
  }
  // The month range is tested before DaysInMonth is called, and the order of the conditions must
  // stay so.
  if (year < 1 || month < 1 || month > 12 || day < 1 || static_cast<unsigned>(day) > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    NotADate(date);
  }
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // For 2.1.1970 1:00 days is 1, giving 86400 + 3600 = 90000.
  const double seconds = static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second);
  if (seconds <= 0) throw std::runtime_error("Invalid start date");
  return seconds;
}

std::string GameHelper::ParseTimestampToDateYYYYMMDD(double seconds) {
  constexpr double kFirst = -62135596800.0;  // 0001-01-01
  constexpr double kEnd = 253402300800.0;    // 10000-01-01
  // Written as a negated range so that NaN is refused too. The bounds also keep the year at four
  // digits or fewer.
  if (!(seconds >= kFirst && seconds < kEnd)) {
    throw std::out_of_range(fmt::format("{} seconds is outside the years 1 to 9999", seconds));
  }
  int64_t y = 0;
  unsigned m = 0, d = 0;
  // floor, not truncation, puts times before 1970 on the right day: -1 second is day -1,
  // 1969-12-31.
  CivilFromDays(static_cast<int64_t>(std::floor(seconds / 86400)), y, m, d);
  return fmt::format("{:04}-{:02}-{:02}", y, m, d);
}
