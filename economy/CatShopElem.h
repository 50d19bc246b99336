#pragma once

#include "core/data/TypeMoney.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the creature store: a creature of the current planet with its income and purchase count, sold for
// coins, for diamonds (the last row of three or more, or the hinted one) or, on one row, for a video.
class CatShopElem : public engine::Component {
  ENGINE_COMPONENT(CatShopElem, "GuiScripts.CatShopElem")

 public:
  // Store videos offered at most this many times a run.
  static constexpr int MaxVideosPerRun = 10;

  engine::Event<CatShopElem*, TypeMoney> TryBuyEvent;

  engine::Handle<engine::ui::Image> catImage;
  engine::Handle<engine::Text> catNameText;
  engine::Handle<engine::Text> catInfoText;
  engine::Handle<engine::GameObject> attentionIco;
  engine::Handle<engine::GameObject> buyForCoinButton;
  engine::Handle<engine::GameObject> buyForDiamondButton;
  engine::Handle<engine::GameObject> adsButton;
  engine::Handle<engine::Text> coinPriceText;
  engine::Handle<engine::Text> diamondPriceText;
  engine::Handle<engine::CanvasGroup> moneyCanvasGroup;

  int idCat = 0;
  int countBoughForCoins = 0;
  bool willShowAds = false;
  int diamondPrice = 0;
  double coinPrice = 0;
  bool showed = false;
  // Rows of the store, for which buttons this row shows.
  int rowsCount = 1;

  // Store videos completed in this run.
  static inline int countShowedAdsForCat = 0;

  void Init(int idCat, bool willShowAds);
  void RefreshAccess();
  void ExecuteExperimentalLogics();
  void SetVisible(bool visible);
  void Notify();
  // The hinted row: its diamond button beside the coin one.
  void SetAsOptimal();
  void RefreshAfterBought();
  void AddAdShown() { ++countShowedAdsForCat; }
  engine::GameObject* GetBuyForCoinsButton() const { return buyForCoinButton.get(); }
  bool IsVideoOffered() const { return adsButton && adsButton->active_self(); }

  void BuyForCoins() { TryBuyEvent.invoke(this, TypeMoney::Coin); }
  void BuyForDiamonds() { TryBuyEvent.invoke(this, TypeMoney::Diamond); }
  void BuyForAds() { TryBuyEvent.invoke(this, TypeMoney::Free); }

  void start() override;
  void update() override;

 private:
  void CheckVideo();
  void LayOutButtons();

  float videoCheckIn = 0;

  static inline const bool joinedProcessState =
      engine::ProcessState::join("CatShopElem", [] { countShowedAdsForCat = 0; });
};
