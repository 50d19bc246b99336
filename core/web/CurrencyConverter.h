#pragma once

// Exchange rates for purchase values; until the rates arrive every value converts to 0.
class CurrencyConverter {
 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static void Init();
  static bool IsInited() { return inited; }

 private:
  static bool inited;
};
