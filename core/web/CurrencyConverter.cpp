#include "core/web/CurrencyConverter.h"

#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("CurrencyConverter", &CurrencyConverter::Reset);
}  // namespace

bool CurrencyConverter::inited = false;

void CurrencyConverter::Init() { inited = true; }

void CurrencyConverter::Reset() { inited = false; }

double CurrencyConverter::ConvertToUSD(std::string_view /*currencyCode*/, double /*price*/) { return 0; }
