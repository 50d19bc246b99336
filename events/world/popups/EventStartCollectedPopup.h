#pragma once

#include <optional>
#include <string>

#include "core/data/TypeAdWarning.h"
#include "economy/X2VideoPopup.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"
#include "kit/popups/PopupType.h"

class EventDataWrapper;

// An event world's amber box after time away: the amber it gathered and for how long, paid as it is or doubled
// once by a rewarded video. The controller gives it the world's wrapper; opened without one, it pays into the
// world it was made for. Each world's bears the full name of its row (its PopupType is named).
class EventStartCollectedPopup : public X2VideoPopup {
 public:
  // The raptors' name, the class's own.
  static const char* type_name_static() { return "GameEventSystem.GameEvents.EventStartCollectedPopup"; }
  const char* type_name() const override { return fullName.empty() ? type_name_static() : fullName.c_str(); }

  // The longest filling time the popup names, in hours.
  static constexpr double HoursOfFilling = 2;

  // Every world's template.
  static void RegisterTemplate();
  // The popup of a world known at run time.
  static PopupType TypeOf(TypeGameEvent world);
  // The world's popup's full name and template, from its row; the raptors' outside the worlds.
  static std::string FullNameOf(TypeGameEvent world);
  static std::string TemplatePathOf(TypeGameEvent world);

  engine::Handle<engine::Text> allWorkTimeText;
  engine::Handle<engine::Text> timerText;
  std::optional<engine::Sprite> coinsX2Sprite;
  TypeAdWarning typeAdWarning = TypeAdWarning::MoneyBox;
  // The world this popup pays into; from SetData, else the one named here at start.
  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;

  // The template's filler: the world it pays into unless SetData says otherwise, and its name.
  void SetWorld(TypeGameEvent world, std::string name);
  void SetData(EventDataWrapper& wrapper);
  // The x2 button.
  void TakeX2Coins();
  // Null once the event save was replaced.
  EventDataWrapper* GetData() const;

  void start() override;

 protected:
  void Initializing() override { CheckAds(); }
  void OnPressYes() override {}
  // Pays the box: also the back key's way out.
  void OnPressNo() override;
  void Disposing() override {}

 private:
  void RefreshCoinsText();
  void SetX2State(bool value);
  void RewardVideoClosed();
  void ShowRewardAnimation();

  bool hasData = false;
  std::string fullName;
};
