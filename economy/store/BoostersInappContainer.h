#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class StoreElem;

// The boosters section of the diamond store: the mega tap, the next creature pack and the no-ads product with its
// bought look. A tile seen for the first time gets an attention marker once.
class BoostersInappContainer : public engine::Component {
  ENGINE_COMPONENT(BoostersInappContainer, "GuiScripts.Store.BoostersInappContainer")

 public:
  // The pack tile's offer: which pack comes next and whether it is offered now.
  struct PackOffer {
    int level = 0;
    bool shown = false;
  };
  static constexpr std::array<int, 4> PackThresholds{8, 10, 12, 15};

  engine::Handle<StoreElem> creaturesPackElement;
  engine::Handle<engine::ui::Image> creaturesPackIcon;
  std::array<std::optional<engine::Sprite>, 4> creaturesPackSprites;
  engine::Handle<engine::GameObject> creaturesPackAttention;
  engine::Handle<StoreElem> megaTapStoreElement;
  engine::Handle<engine::GameObject> megaTapAttention;
  engine::Handle<engine::GameObject> noAdsStoreButton;
  engine::Handle<engine::GameObject> noAdsUnavailableBuyButton;
  engine::Handle<engine::GameObject> noAdsBoughtButton;
  engine::Handle<engine::Button> noAdsStoreElemButton;

  // Not in the first session.
  static bool IsMegaTapOffered();
  // More than one planet, or a pack still dropping.
  static bool IsPackWithheld();
  // One planet, no pack dropping, a pack left to sell and enough creatures opened on planet 0 for it.
  static PackOffer GetPackOffer();
  // "creatures.pack.1" to "creatures.pack.4" for levels 0 to 3.
  static const char* PackNameKey(int level);

  void Init();
  bool RefreshMegaTap();
  PackOffer RefreshCreaturesPack();
  void RefreshNoAds();
  // On every change of the number of open popups: the no-ads tile, then the pack tile; markers and flags stay.
  void Refresh();

 private:
  bool subscribed = false;
};
