#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The reward icons that burst out of a popup, scatter, fly to their counter and vanish, while the counter's
// glow flares once. A paying popup makes one behind itself, calls Init when it shows the reward and
// MoveObjects when it closes.
class RewardObjectsAnimation : public engine::Component {
  ENGINE_COMPONENT(RewardObjectsAnimation, "GuiScripts.RewardObjectsAnimation")

 public:
  enum class TypeReward : int { Coin = 0, Diamond = 1, Amber = 2 };

  static constexpr const char* TemplatePath = "UI/RewardObjectsAnimation";
  static constexpr int IconCount = 8;
  static constexpr float ScatterTime = 0.5f;
  static constexpr float FlyTime = 1.2f;
  static constexpr float LifeTime = 1.7f;
  static constexpr float GlowDelay = 1.5f;
  static constexpr float GlowUpTime = 1;
  static constexpr float GlowDownTime = 1.5f;

  std::vector<engine::Handle<engine::RectTransform>> rewardObjects;
  std::vector<engine::Handle<engine::ui::Image>> rewardObjectsImages;
  std::optional<engine::Sprite> diamondSprite;
  std::optional<engine::Sprite> amberSprite;
  TypeReward typeReward = TypeReward::Coin;
  // The event world whose amber counter glows (its TypeGameEvent value).
  int typeGameEvent = 0;

  // Made as the first child of parent, so it draws behind the popups there.
  static RewardObjectsAnimation* Create(engine::Transform* parent);
  static void RegisterTemplate();

  // Where a world's amber glow is found (its TypeGameEvent value; null: the world shows none). The event worlds
  // answer; with nothing set no amber glow flares.
  static void SetAmberGlows(std::function<engine::ui::Image*(int world)> find) { amberGlows = std::move(find); }

  void Init(TypeReward reward, int gameEvent = 0);
  void MoveObjects();

  // The screen point the icons fly to, and the glow that flares (null: none).
  engine::Vector3 Target() const;
  engine::ui::Image* Glow() const;

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<engine::ui::Image*(int world)> amberGlows;
};
