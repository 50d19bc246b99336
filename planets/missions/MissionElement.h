#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/data/MissionRewardData.h"
#include "core/data/MissionType.h"
#include "core/data/TimerObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/effects/ScalingProgressBar.h"
#include "planets/missions/MissionRewards.h"

// One offered mission of the list, or the panel of the running one: its name, icon, duration and rewards, and
// while it runs its countdown and the button that takes the rewards once the timer is done.
class MissionElement : public engine::Component {
  ENGINE_COMPONENT(MissionElement, "GuiScripts.MissionFeatureScripts.MissionElement")

 public:
  engine::Event<MissionElement*> MissionIsStartedEvent;
  engine::Event<> MissionIsComplitedEvent;

  bool isMissionActive = false;
  bool isMissionComplite = false;
  engine::Handle<engine::RectTransform> backGroundRect;
  int hightWithFriends = 0;
  int hightWithoutFriends = 0;
  engine::Handle<engine::GameObject> startButton;
  engine::Handle<engine::GameObject> takePricesButton;
  engine::Handle<engine::CanvasGroup> takePricesCanvasGroup;
  engine::Handle<ScalingProgressBar> timerProgressBar;
  engine::Handle<engine::GameObject> compliteText;
  MissionRewards missionRewards;
  engine::Handle<engine::Text> timerText;
  engine::Handle<engine::ui::Image> iconMissionImage;
  engine::Handle<engine::Text> missionNameText;

  std::optional<engine::Sprite> IconMission() const;
  void SetIconMission(std::optional<engine::Sprite> sprite);
  const std::vector<MissionRewardData>& GetMissionRewardDatas() const { return missionRewardDatas; }
  MissionType GetMissionType() const { return missionType; }
  double GetTime() const { return time; }
  bool IsMissionComplited() const { return isMissionComplite; }
  const std::shared_ptr<TimerObject>& GetTimer() const { return timer; }

  // The start button.
  void PressMisionStart();
  void SetActivityOfMission(bool active);
  void SetMissionCompleteness(bool complete);
  void SetRewardDatas(std::vector<MissionRewardData> rewards, MissionType type, bool isBoost);
  void SetTime(double seconds);
  // Watches that timer; one already done completes the element at once.
  void SetTimer(std::shared_ptr<TimerObject> watched);
  void CheckTimerComplite();
  void UpdateRewardDataWithBoost();
  void ClearRewards();

  void fixed_update() override { CheckTimerComplite(); }
  void on_destroy() override;

 private:
  std::vector<MissionRewardData> missionRewardDatas;
  double time = 0;
  std::shared_ptr<TimerObject> timer;
  MissionType missionType = MissionType::SimpleMission;
};
