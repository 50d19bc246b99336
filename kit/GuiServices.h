#pragma once

#include <functional>
#include <utility>

// What the kit's paced interstitial spots ask of the ads above it. app/ plugs the answers in
// (app::ConnectGameLayers); nothing plugged in: no ad is loaded. What it only tells (an interstitial is due, a
// button was tapped) is in GuiEvents.
struct GuiServiceAnswers {
  std::function<bool()> IsInterstitialLoaded;
  // The interstitial pacing's cool-down has run out.
  std::function<bool()> CanShowInterstitial;
};

class GuiServices {
 public:
  static void Set(GuiServiceAnswers plugged) { answers = std::move(plugged); }
  static const GuiServiceAnswers& Get() { return answers; }

  static bool IsInterstitialLoaded() { return answers.IsInterstitialLoaded && answers.IsInterstitialLoaded(); }
  static bool CanShowInterstitial() { return answers.CanShowInterstitial && answers.CanShowInterstitial(); }
  // A paced spot: an interstitial only when one is loaded, no tutorial leads, the pacing allows one and the
  // player has not bought the removal of ads (GuiEvents::InterstitialDueEvent). Answers whether it asked for one.
  static bool TryShowPacedInterstitial();

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline GuiServiceAnswers answers;
};
