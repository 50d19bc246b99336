#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

// The percentage line of the loading scene: a countdown from fakeTimeLoad to 0
// shown as 0 % to 100 %.
class LoadingCounter {
 public:
  explicit LoadingCounter(float fakeTimeLoad);

  float FakeTimeLoad() const { return fakeTimeLoad; }
  float timer = 0;  // simulated time left; 0 means 100 %

  // Clamps the timer at 0 and shows the line; answers it.
  const std::string& Refresh();
  const std::string& Text() const { return text; }

  // Whole percent, halves to the even neighbour, in single precision.
  static int Percent(float fakeTimeLoad, float timer);
  static std::string TextFor(int percent);

  // Raised with each new line (the text widget and tests follow it).
  engine::Event<const std::string&> TextChangedEvent;

 private:
  // Translated when shown, in the current language.
  static std::string Translate(std::string_view key);

  float fakeTimeLoad;
  std::string text;
};
