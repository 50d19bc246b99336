#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/planets/RegionItems.h"
#include "kit/helpers/TimeLeft.h"

struct PlanetItem;
struct TimerObject;
enum class TypeCoins : int32_t;

// The game's money, time and date texts, and the room left in a board region.
class GameHelper {
 public:
  // First letter of the long money suffixes (aa, ab, ...).
  static constexpr char aCode = 'a';
  // From this many items on a region counts as full (the count is RegionItems', in core, which the board reads too).
  static constexpr int RegionCapacity = RegionItems::Capacity;

  // 1234 -> "1.23K"; below 1000 the whole number; from 1e15 the two-letter suffixes.
  static std::string FormatPrice(double value, bool willShowDouble);
  static std::string FormatPrice(uint64_t value);
  // The number with two decimals and the trailing zeros dropped (format), or whole, then the suffix.
  static std::string FormatNumberToDigits(double number, bool format, std::string_view optional = {});
  // The amount a money text without decimals stands for: 2500 -> 2000.
  static double GetNumberAsFormatPrice(double value);
  // value / accuracy in single precision, halves to even, times accuracy.
  static double Round(double value, double accuracy);

  static std::string GetTimeStringLikeTimer(double seconds, bool withSecond = true, bool withAnimDevide = false);
  static std::string GetTimeStringLikeTimer(const TimeLeft& time, bool withSecond = true, bool withAnimDevide = false);
  static std::string GetTimeStringMinutesSeconds(double seconds, bool withAnimDevide = false);
  // ":" for two thirds of a ~1.05 s period of game time, two blanks for the rest.
  static std::string GetAnimDivide();
  static std::string GetTimeStringLikeClock(double seconds, bool withSecond = true);
  static std::string GetTimeStringLikeClock(const TimeLeft& time, bool withSecond = true);
  // The two largest units that matter: "1 d 1 h", "1 h 0 m", "0 m 59 s".
  static std::string GetTimeStringLikeDayHoursMinutesSeconds(double seconds);
  static std::string GetTimeStringLikeDayHoursMinutesSeconds(const TimeLeft& time);
  static std::string GetTimeStringLikeDay(double seconds);

  // Creatures, capsules (region bubbles above region 0), store boxes and creature-pack boxes of the region.
  static int GetCountGameItemsByRegion(const PlanetItem& planet, int idRegion);
  static bool IsRegionFull(const PlanetItem& planet, int idRegion);
  // The same for the planet at that index of the planets list, -1 for the current planet; a planet that is not
  // there counts as empty.
  static int GetCountGameItemsByRegion(int idRegion, int indexPlanet = -1);
  static bool IsRegionFull(int idRegion, int indexPlanet = -1);
  // Region 1 of that planet with the given bubble count in place of the stored ones.
  static bool IsSecondRegionFull(const PlanetItem& firstPlanet, int numberOfBubbles);

  // The first running double-coins timer of that currency, in the given order; a timer without properties
  // belongs to Default. Null when none matches. The rule is DoubleCoinsTimer's (core), which the income reads too.
  static std::shared_ptr<TimerObject> Get2xTimer(const std::vector<std::shared_ptr<TimerObject>>& timers,
                                                 TypeCoins currency);
  // The running double-coins timer of the coin currency being played, over the time controller's timers.
  static std::shared_ptr<TimerObject> Get2xTimer();

  // The highest creature id of the current planet's race (24 while no planet is open).
  static int GetMaxCreatureId();
  // Whether the planet's art comes from the content host rather than the shipped bundles.
  static bool DoesPlanetUseRemoteBundles(int planetId);

  // "d.M.yyyy[ H:mm[:ss]]" as written in day.month.year order, read as UTC seconds since 1970.
  // Throws std::runtime_error with the parser's message when it does not parse, and "Invalid start date" for
  // a date at or before 1970-01-01 00:00:00.
  static double ParseStringDateToTimestamp(std::string_view date);
  // "yyyy-MM-dd" of the UTC day; throws std::out_of_range past the years 1 to 9999.
  static std::string ParseTimestampToDateYYYYMMDD(double seconds);

  // Hooks the main scene calls on pause and focus changes; they do nothing.
  static bool DebugLogTurnOff() { return true; }
  static void DebugLogTurnOn(bool /*canTurnOn*/) {}
};
