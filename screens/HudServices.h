#pragma once

#include <functional>
#include <utility>

struct ImprovementLevelInfo;
namespace engine::ui {
class Image;
}

// What the bottom menu, the money panel and the reward flight ask of the layers above the interface. app/ plugs
// the answers in (app::ConnectGameLayers); unanswered: no news, no glow, the catalogue's prices. The shop buttons
// and the settings' buttons only tell (GuiEvents).
struct HudServiceAnswers {
  // An improvement level's price on a planet; unanswered, the catalogue's price.
  std::function<double(int idPlanet, const ImprovementLevelInfo& level)> UpgradePrice;
  // The quick-buy button's offer: the best creature to buy on a planet, and a creature's coin price there after
  // that many coin purchases. Unanswered: creature 0, for sale at no price anyone has.
  std::function<int(int idPlanet)> OptimalCreatureId;
  std::function<double(int idPlanet, int idCat, int countBought)> CreaturePrice;
  // How many upgrades the shop showed as affordable when it was last opened.
  std::function<int()> UpgradeShopSeenNotifications;
  // The store has something new for the top bar's badge (the strange chest, the mega tap, a creature pack).
  std::function<bool()> StoreHasNews;
  // The x2 coins booster runs: the income shows in yellow.
  std::function<bool()> IsMoney2xActive;
  // The glow behind an event world's amber counter (null: that world has none).
  std::function<engine::ui::Image*(int typeGameEvent)> AmberGlow;
};

class HudServices {
 public:
  static void Set(HudServiceAnswers plugged) { answers = std::move(plugged); }
  static const HudServiceAnswers& Get() { return answers; }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline HudServiceAnswers answers;
};
