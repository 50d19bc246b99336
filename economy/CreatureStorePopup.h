#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "core/data/TypeAdWarning.h"
#include "core/data/TypeMoney.h"
#include "economy/Bubble.h"
#include "economy/CatShopElem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "kit/helpers/GOStack.h"
#include "kit/popups/BasePopup.h"

// The creature store: the current planet's creatures for coins, the last of three or more for diamonds, one row
// for a video, a hint which creature to take for diamonds, the creature chest, and a gift of coins at the first
// visit. Bought creatures arrive on the board in store boxes.
class CreatureStorePopup : public BasePopup {
  ENGINE_COMPONENT(CreatureStorePopup, "GuiScripts.Popups.CreatureStorePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/CreatureStorePopup";
  static constexpr double FirstVisitCoins = 1000;
  static constexpr int ChestCreatures = 10;
  static constexpr int ChestDiamonds = 15;
  // The first opening of a run offers the video on the second-last row; later ones on the third-last this often.
  static constexpr float ThirdLastVideoChance = 0.7f;
  static constexpr int BubblePoolSize = 5;
  static constexpr const char* BubbleTemplatePath = "Popups/CreatureStoreBubble";

  static void RegisterTemplate();
  // Opens it through the popup system (null without one).
  static CreatureStorePopup* Open();

  static inline bool FirstOpenCreaturesPopupInSession = true;
  static inline float lastYPositionOfScrollPanel = 0;
  static inline int idOfBuyingCat = -1;
  static inline int numberOfBuyingCreaturesLastTime = INT_MAX;
  static int GetNumberOfBuyingCreaturesLastTime() { return numberOfBuyingCreaturesLastTime; }

  // The hint's walk: over the opened creatures from the top, a creature none of which is on the field just under
  // one seen alone, when its coin price is out of reach. -1: no hint.
  static int OptimalCreatureIndex(int openedCreatures, const std::function<int(int id)>& countOnField,
                                  const std::function<bool(int id)>& affordableForCoins);
  // Which row offers the video among `count` rows (-1: none), for a draw in [0, 1].
  static int VideoRow(int count, bool firstOpening, float draw);

  engine::Handle<engine::RectTransform> rowsParent;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::GameObject> chestItem;
  // The chest's "!" badge.
  engine::Handle<engine::GameObject> chestNotification;
  engine::Handle<engine::GameObject> chestFreeButton;
  engine::Handle<engine::GameObject> chestBuyButton;
  TypeAdWarning typeAdWarning = TypeAdWarning::CreaturesStore;
  std::vector<engine::Handle<CatShopElem>> shopElements;
  // The pictures that float up from a row when its creature is bought, over the rows.
  GOStack<Bubble> bubbles;
  engine::Handle<engine::RectTransform> bubblesParent;

  engine::GameObject* GetBuyForCoinsButtonInTheFirstElement() const;
  void BuyCreaturesChest();
  void TryBuyHandler(CatShopElem* elem, TypeMoney typeMoney);
  void ShowCatElements(int count);
  int GetOptimalCreaureIndex() const;
  void RefreshLootboxNotification();
  void HandleScroll();
  void CatBoughtHandler(CatShopElem* elem, bool premium);
  void ShowAds(CatShopElem* elem);
  void CallNoCoinsPopup();
  void CallNoDiamondsPopup();
  void RewardVideoClosed();

  void Close() override;
  void OnOpenWindowComplete() override;
  void fixed_update() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  CatShopElem* MakeRow(bool premium);
  void ShowBoughtBubble(const CatShopElem& elem);
  static void MakeChest(int creatures);

  bool disposed = false;

  static inline const bool joinedProcessState = engine::ProcessState::join("CreatureStorePopup", [] {
    FirstOpenCreaturesPopupInSession = true;
    lastYPositionOfScrollPanel = 0;
    idOfBuyingCat = -1;
    numberOfBuyingCreaturesLastTime = INT_MAX;
  });
};
