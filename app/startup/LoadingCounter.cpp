/*
 * Turns the time left on a simulated load into a translated percentage line. The owner lowers the
 * public timer and calls Refresh, which stores the new line before raising the event with it.
 */
#include "app/startup/LoadingCounter.h"

#include <cfenv>
#include <cmath>
#include <stdexcept>

#include "kit/Localizator.h"

LoadingCounter::LoadingCounter(float fakeTimeLoad) : timer(fakeTimeLoad), fakeTimeLoad(fakeTimeLoad) {
  // The negated test also refuses NaN. Percent divides by this value.
  if (!(fakeTimeLoad > 0)) throw std::logic_error("LoadingCounter: fakeTimeLoad must be positive");
}

int LoadingCounter::Percent(float fakeTimeLoad, float timer) {
  // With a load of 8 and 7 left this is 12.5, which rounds to 12; with 5 left, 37.5 rounds to 38.
  float p = (fakeTimeLoad - timer) / fakeTimeLoad * 100.f;
  // nearbyint rounds halves to even in the default rounding mode; say so.
  int old = std::fegetround();
  std::fesetround(FE_TONEAREST);
  int result = static_cast<int>(std::nearbyint(p));
  std::fesetround(old);
  return result;
}

std::string LoadingCounter::Translate(std::string_view key) { return Localizator::Translate(key); }

std::string LoadingCounter::TextFor(int percent) { return Translate("loading") + std::to_string(percent) + "%"; }

const std::string& LoadingCounter::Refresh() {
  if (timer <= 0) timer = 0;
  text = TextFor(Percent(fakeTimeLoad, timer));
  TextChangedEvent.invoke(text);
  return text;
}
