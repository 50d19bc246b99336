#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/ConversionButton.h"
#include "core/data/TypeAdWarning.h"
#include "core/sound/SoundName.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"
#include "planets/missions/MissionElement.h"
#include "planets/missions/MissionOffers.h"
#include "planets/missions/RocketStateSprites.h"
#include "planets/missions/asteroids/AsteroidMinigameManager.h"

class RewardPopup;

// The space station's missions: the offers, the one running with its rocket and the asteroid game that shortens
// it, the rewards once its timer is done, the video that cuts half an hour off and the paid boost.
class MissionPopup : public BasePopup {
  ENGINE_COMPONENT(MissionPopup, "GuiScripts.Popups.MissionPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/MissionPopup";
  static constexpr const char* OfferRowTemplate = "Missions/OfferRow";
  static constexpr double SkipSeconds = 1800;
  static constexpr double SkipCheckEvery = 1;
  static constexpr engine::Vector2 idleRocketSize{325, 345};
  static constexpr engine::Vector2 flyRocketSize{120, 120};
  static constexpr float IdleRocketY = 43;
  static constexpr float FlyRocketY = 0;

  static void RegisterTemplate();
  // Opens it through the popup system; null without one.
  static MissionPopup* Open();

  // A mission has been started (the tutorial's asteroid lesson waits for it).
  engine::Event<> MissionStartedEvent;

  engine::Handle<engine::GameObject> activeMissionWindow;
  engine::Handle<engine::GameObject> activeMissionPanel;
  engine::Handle<engine::GameObject> noActiveMissionPanel;
  engine::Handle<MissionElement> activeMission;
  engine::Handle<engine::GameObject> listOfMissionsWindow;
  engine::Handle<engine::RectTransform> parentForMissionList;
  engine::Handle<engine::RawImage> environmantImage;
  engine::Texture environmantIdleTexture2D;
  engine::Texture environmantFlyTexture2D;
  engine::Handle<engine::ui::Image> rocketImage;
  RocketStateSprites simpleRocketSprites;
  RocketStateSprites rareRocketSprites;
  engine::Handle<AsteroidMinigame::AsteroidMinigameManager> asteroidMinigame;
  SoundName missionComplitedSound = "mission_complete";
  SoundName missionStartedSound = "mission_started";
  engine::Handle<engine::GameObject> skipButton;
  engine::Handle<engine::GameObject> tutorialMessage;
  engine::Handle<engine::RectTransform> timerTransform;
  engine::Handle<engine::Text> reducedTimeText;
  engine::Handle<engine::GameObject> boostButton;
  engine::Handle<engine::ui::Image> boostGlowRocket;
  engine::Handle<ConversionButton> boostButtonAnim;
  TypeAdWarning typeAdWarning = TypeAdWarning::Mission;
  // The rewards taken were a rare mission's.
  bool wasRare = false;
  bool isMissionActive = false;
  std::vector<std::string> addedFriendsIds;

  void OnOpenWindowComplete() override;

  void OpenListOfMissionsWindow();
  void CloseListOfMissionsWindow();
  void SetMissionActive(bool value);
  void ActivateMinigame(bool value);
  void MissionStarted(MissionElement* element);
  void CompliteMissionHandler();
  void TakeRewards();
  void Skip30Minutes();
  void StartCheckingButtonSkip();
  void StopCheckingButtonSkip();
  void RefreshSkipButton();
  // The "-hh:mm:ss" badge by the timer.
  void AnimateDecreasedTime(double seconds);
  void RefreshTutorialProgress();
  void OpenMissionBoostPopup();
  void CheckMissionBoostUI();
  void ClosePopup() { PressNo(); }

  // The offer rows listed now, in order.
  std::vector<MissionElement*> OfferRows() const;
  bool IsListOpen() const;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 private:
  void GenerateMissions();
  void GenerateTutorialMission();
  void AddOffer(const MissionOffer& offer);
  void ClearOffers();
  void SetRocket(const RocketStateSprites& sprites, bool flying);
  const RocketStateSprites& SpritesOf(MissionType type) const;
  void SubscribeCompletion();
  engine::Routine CheckSkipEverySecond();

  engine::Tween glowTween;
};
