#pragma once

#include <optional>
#include <vector>

#include "core/data/TypeAdWarning.h"
#include "economy/sinks/VideoChestPopup.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "events/traits/TypeGameEvent.h"

class EventDataWrapper;

// The event chest's offer: a random prize for a rewarded video, some minutes of the world's amber, a few
// diamonds or an egg on the board.
class VAChestEventPopup : public VideoChestPopup {
  ENGINE_COMPONENT(VAChestEventPopup, "GameEventSystem.VAChestEventPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/VAChestEventPopup";
  enum class Prize { Amber, Diamonds, Egg };
  // The draw is 0..100: up to 74 amber, 75 to 94 diamonds, from 95 an egg.
  static constexpr int LastAmberRoll = 74;
  static constexpr int LastDiamondsRoll = 94;
  // Minutes of income the amber prize is worth, and the diamonds, both ends included.
  static constexpr int MinAmberMinutes = 4, MaxAmberMinutes = 8;
  static constexpr int MinDiamonds = 1, MaxDiamonds = 3;

  static void RegisterTemplate();
  static VAChestEventPopup* Open(TypeGameEvent type);
  static Prize PrizeFor(int roll);

  // [0] amber, [1] diamonds.
  std::vector<std::optional<engine::Sprite>> rewardSprites;
  engine::Handle<engine::RectTransform> rewardGlow;
  engine::Handle<engine::ui::Image> backGround;
  engine::Color bgRewardColor{0.98f, 0.93f, 0.75f, 1};
  TypeAdWarning typeAdWarning = TypeAdWarning::EventRewardChest;
  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;

  void SetData(TypeGameEvent type) { typeGameEvent = type; }
  void Show() override;
  // The prize, as after a watched video.
  void Reward();
  std::optional<Prize> GetPrize() const { return prize; }

 protected:
  TypeAdWarning Placement() const override { return typeAdWarning; }
  void GivePrize() override { Reward(); }
  void Disposing() override;

 private:
  EventDataWrapper* Data() const;

  std::optional<Prize> prize;
  engine::Tween rewardGlowTurn;
  engine::Tween rewardGlowScale;
};
