#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// The wheel of fortune of the diamond sinks: the player stakes 2 to 10 diamonds and wins back the stake once,
// twice or three times, or nothing. One spin a day is free (staked at 1) and the very first spin lands on the
// best sector. Diamonds won go to the balance and into the diamond safe.
class RoulettePopup : public BasePopup {
  ENGINE_COMPONENT(RoulettePopup, "Experiments.NewCurrencySinks.RoulettePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/RoulettePopup";
  static constexpr int Sectors = 10;
  static constexpr int MinBet = 2;
  static constexpr int MaxBet = 10;
  // The first spin always gives this slot: sector 1, three times the stake.
  static constexpr int FirstSpinSlot = 9;
  static constexpr float ShowRewardSeconds = 1.8f;
  static constexpr float LightsEvery = 0.15f;
  static constexpr std::array<float, Sectors> probabilities{0.15f, 0.05f, 0.15f, 0.05f, 0.10f,
                                                            0.10f, 0.10f, 0.10f, 0.10f, 0.10f};
  // What each sector pays, in stakes; 0 loses.
  static constexpr std::array<int, Sectors> SectorMultipliers{0, 3, 0, 2, 0, 1, 0, 2, 0, 1};

  static void RegisterTemplate();
  // Opens it through the popup system and counts the opening.
  static RoulettePopup* Open();

  // The slot a draw x of [0, 1] lands on: the slots' chances are taken off x in turn.
  static int Roll(float x);
  static int SectorOfSlot(int slot) { return (Sectors - slot % Sectors) % Sectors; }
  // Where the wheel turns to for a slot, in degrees (negative: clockwise).
  float TargetAngle(int slot) const;

  float animationDuration = 12;
  int animationCycles = 4;
  engine::Ease animationEase = engine::Ease::OutQuint;
  float lightsAnimationStep = 0.1f;

  engine::Handle<engine::RectTransform> wheel;
  engine::Handle<engine::RectTransform> wheelBacklight;
  engine::Handle<engine::ui::Image> lights;
  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::ui::Image> rewardBackground;
  engine::Handle<engine::GameObject> freeSpinButton;
  engine::Handle<engine::GameObject> spinButton;
  engine::Handle<engine::Text> betText;
  engine::Handle<engine::GameObject> raiseArrow;
  engine::Handle<engine::GameObject> lowerArrow;
  engine::Handle<engine::GameObject> betGroup;
  engine::Handle<engine::GameObject> freeSpinGroup;
  engine::Handle<engine::GameObject> closeButton;
  // The sector pictures, in sector order.
  std::vector<std::optional<engine::Sprite>> rewardSprites;

  int GetBet() const { return diamondBet; }
  bool IsRolling() const { return isRolling; }
  // The last spin's slot (-1 before the first).
  int LastSlot() const { return lastSlot; }

  void RaiseBet();
  void LowerBet();
  void Spin();
  // Close and back: not while the wheel turns.
  void PressNo() override;

  void update() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void WriteBet();
  void UpdateArrows();
  void Payout(int slot, int stake);
  void FinishRewardDisplay();

  int diamondBet = MinBet;
  bool isRolling = false;
  int lastSlot = -1;
  float lightsTime = 0;
  engine::Tween turn;
  engine::Tween backlightTween;
  engine::Sequence rewardShow;
};
