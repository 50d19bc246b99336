#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"
#include "events/world/reward/IEventResults.h"
#include "kit/popups/BasePopup.h"

struct WorldTraits;

// The end of a world's season: the player's place with its medal, the diamonds and the reward planet won, and
// a share of the place. With a planet won, OK shows a second part with the planet before the popup closes.
class EventEndSeasonPopup : public BasePopup {
  ENGINE_COMPONENT(EventEndSeasonPopup, "GameEventSystem.GameEvents.Scripts.Popup.EndSeason.EventEndSeasonPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/EventEndSeasonPopup";
  // The setting of the short web link that ends the share text.
  static constexpr const char* ShortLinkSetting = "EventShareShortLink";
  static constexpr const char* DefaultShortLink = "https://glim.link/season";
  static constexpr float SecondPartFadeSeconds = 1;

  struct Medal {
    const char* art;
    engine::Color color;
  };

  static void RegisterTemplate();
  // Opens it through the popup system and fills it; null when it cannot be opened.
  static EventEndSeasonPopup* Open(const IEventResults& results, TypeGameEvent gameEvent);

  engine::Handle<engine::Text> diamondsText;
  int playerRank = 0;
  engine::Handle<engine::Text> rankMedalText;
  engine::Handle<engine::Text> rankText;
  engine::Handle<engine::ui::Image> rewardPicture;
  // First, second, third place, places 4 to 10.
  std::array<Medal, 4> rewardPictureSprites{{{"ui/badges/star", {1, 0.82f, 0.2f, 1}},
                                             {"ui/badges/star", {0.8f, 0.84f, 0.9f, 1}},
                                             {"ui/badges/star", {0.86f, 0.55f, 0.3f, 1}},
                                             {"ui/badges/count", {1, 1, 1, 1}}}};
  engine::Handle<engine::GameObject> secondPartPopup;
  engine::Handle<engine::CanvasGroup> secondPartPopupCanvasGroup;
  engine::Handle<engine::ui::Image> secondWindowReward;
  engine::Handle<engine::ui::Image> shareImagePreview;
  std::string shareTraslationString;
  engine::Handle<engine::GameObject> planetRewardImage;
  engine::Handle<engine::ui::Image> planetReward;
  engine::Handle<engine::RectTransform> diamondsReward;
  // The season's score, and the caption over the reward row, hidden when nothing was given.
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::GameObject> rewardCaption;
  std::shared_ptr<IEventResults> eventResults;

  void SetData(const IEventResults& results, TypeGameEvent gameEvent);
  // The medal picture of a place (-1: none) and the end of its share key.
  static int MedalOf(int rank);
  static const char* ShareKeySuffixOf(int rank);
  // The text the share button sends.
  std::string ShareText() const;
  void PressConfirmShare();
  // With a planet won, its part; otherwise the popup closes.
  void CloseOrOpenSecondPartPopup();
  void OpenSecondPartPopup();
  TypeGameEvent GetGameEvent() const { return gameEvent; }

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 public:
  void on_destroy() override;

 private:
  void OnGeneratedCard(const engine::Sprite& card);
  // Fetches the world's art when none is loaded, so the pictures that follow it are filled in.
  void LoadWorldArt();

  TypeGameEvent gameEvent = TypeGameEvent::WorldOfRaptors;
  const WorldTraits* traits = nullptr;
  engine::Tween secondPartFade;
};
