#pragma once

#include <cstdint>

#include "core/data/TypeCoins.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// The coin currency of the planet being played: it decides which balance, income and coin images the money
// displays show.
class CurrencyChangeController {
 public:
  // A TypeCoins value; Default while no planet is open.
  static inline int32_t Currency = static_cast<int32_t>(TypeCoins::Default);
  // The id of the planet whose currency now applies.
  static inline engine::Event<int32_t> OnCurrencyChange;

  static TypeCoins GetCurrency() { return static_cast<TypeCoins>(Currency); }

  // The current planet's currency applies (on a planet change and when the board starts).
  static void HandleOpenedPlanet();
  // The space screen opened: back to the default coins.
  static void HandleClosedPlanet();

  static void Reset();

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("CurrencyChangeController", &CurrencyChangeController::Reset);
};
