#pragma once

#include <optional>
#include <string>

#include "core/data/TypeAdWarning.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/world/TypeGameEvent.h"
#include "economy/X2VideoPopup.h"
#include "ui/popups/PopupType.h"

class EventDataWrapper;

// An event world's amber box after time away: the amber it gathered and for how long, paid as it is or doubled
// once by a rewarded video. The controller gives it the world's wrapper; opened without one, it pays into the
// world it was made for (this class: the raptors', EventStartCollectedPopupOf: another world's).
class EventStartCollectedPopup : public X2VideoPopup {
  ENGINE_COMPONENT(EventStartCollectedPopup, "GameEventSystem.GameEvents.EventStartCollectedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventStartCollectedPopup";
  // The longest filling time the popup names, in hours.
  static constexpr double HoursOfFilling = 2;

  // Every world's template.
  static void RegisterTemplate();
  // The popup of a world known at run time.
  static PopupType TypeOf(TypeGameEvent world);
  // "GameEventSystem.GameEvents.<world's save key>.StartCollectedPopup" and its template,
  // "Popups/Events/<save key>/StartCollectedPopup".
  static std::string FullNameOf(TypeGameEvent world);
  static std::string TemplatePathOf(TypeGameEvent world);

  engine::Handle<engine::Text> allWorkTimeText;
  engine::Handle<engine::Text> timerText;
  std::optional<engine::Sprite> coinsX2Sprite;
  TypeAdWarning typeAdWarning = TypeAdWarning::MoneyBox;
  // The world this popup pays into; from SetData, else the one named here at start.
  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;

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
};

// The amber box of a world other than the raptors'.
template <TypeGameEvent W>
class EventStartCollectedPopupOf final : public EventStartCollectedPopup {
 public:
  EventStartCollectedPopupOf() { typeGameEvent = W; }
  static const char* type_name_static() {
    static const std::string name = FullNameOf(W);
    return name.c_str();
  }
  const char* type_name() const override { return type_name_static(); }
};
