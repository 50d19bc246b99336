#pragma once

#include <functional>
#include <string>

#include "core/data/TypeImprovement.h"
#include "core/planets/ImprovementLevelInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BasePopup;
class ImprovementDataItemWrapper;
class MoneyVisual;

// One row of the upgrades shop: the current planet's improvement of one kind, its effect now and next, the price of
// the next level, how many levels the player could afford, and a mark until the row has been seen.
class UpgradeShopElement : public engine::Component {
  ENGINE_COMPONENT(UpgradeShopElement, "GuiScripts.UpgradeShopElement")

 public:
  // A second tap within this time is ignored.
  static constexpr double TapGuardSeconds = 0.1;

  // The open shop has closed after a tap on the first purchase of the region-2 bubbles; the shop.
  static inline engine::Event<BasePopup*> FirstRegionBubbleShopClosedEvent;
  // An improvement was bought and its record holds the new level: the HUD's merge bar and magnet button follow.
  static inline engine::Event<TypeImprovement> ImprovementBoughtEvent;

  engine::Event<> BuySuccessEvent;
  engine::Event<const ImprovementLevelInfo&> BuyFailedEvent;

  TypeImprovement typeImprovement = TypeImprovement::CreatingCapsuleTime;
  engine::Handle<engine::ui::Image> iconImprovement;
  engine::Handle<engine::Text> titleUpgradeText;
  engine::Handle<engine::Text> infoUpgradeText;
  engine::Handle<engine::Text> descriptionUpgradeText;
  engine::Handle<MoneyVisual> improvementBuyButton;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::GameObject> attention;
  engine::Handle<engine::GameObject> information;
  engine::Handle<engine::Text> informationText;

  // Redraws the row; answers whether it is shown.
  bool Refresh();
  // Redraws the affordable-levels badge; answers whether it shows.
  bool RefreshNotification();
  void RefreshElementsForEventPlanet();
  // The row scrolled into view (or out of it).
  void SetVisible(bool visible);
  // The buy button.
  void Buy();

  const ImprovementLevelInfo* GetCurrentLevelInfoImprovement();
  const ImprovementLevelInfo* GetNextLevelInfoImprovement() const;
  bool IsLastUpgrade() const;
  bool IsActive() const { return active; }
  bool IsBought() const { return isBought; }
  ImprovementDataItemWrapper* GetImprovementData() const { return improvementData; }

  // The effect line of a kind for its current level and the next one (null at the last level); `rechargeDuration`
  // is the planet's capsule interval before the capsule-speed improvement.
  static std::string EffectText(TypeImprovement type, const ImprovementLevelInfo& current,
                                const ImprovementLevelInfo* next, float rechargeDuration);
  // Levels from `fromLevel` up to `maxLevel`, one at a time, that the player could pay for on their own: the count
  // stops at the first one that costs more than the balance of its money.
  static int CountAffordableLevels(TypeImprovement type, int fromLevel, int maxLevel,
                                   const std::function<double(const ImprovementLevelInfo&)>& price,
                                   const std::function<double(TypeMoney)>& balance);

 private:
  // The current planet's record of the kind, taken once.
  ImprovementDataItemWrapper* Record();
  bool ReportMissingKind();
  void TellWhenShopCloses();
  void SetInteractive(bool value);

  ImprovementDataItemWrapper* improvementData = nullptr;
  bool isBought = false;
  double blockedUntil = -1;
  bool active = false;
  bool missingReported = false;
};
