#pragma once

#include <functional>
#include <utility>

class BasePopup;

// What the interface asks of the layers above it: the ads and the shops and windows they own. app/ plugs the
// answers in (app::ConnectGameLayers); nothing plugged in: no ad is loaded, nothing opens. What it only tells
// (an interstitial is due, a button was tapped) is in GuiEvents.
struct GuiServiceAnswers {
  std::function<bool()> IsInterstitialLoaded;
  // The interstitial pacing's cool-down has run out.
  std::function<bool()> CanShowInterstitial;
  std::function<BasePopup*()> OpenUpgradeShop;
  std::function<BasePopup*()> OpenMissionPopup;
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
