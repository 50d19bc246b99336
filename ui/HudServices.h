#pragma once

#include <functional>
#include <utility>

struct ImprovementLevelInfo;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

// What the bottom menu, the money panel, the settings and the reward flight ask of the layers above the
// interface. app/ plugs the answers in (app::ConnectGameLayers); unanswered: nothing opens, no link, no news, the
// catalogue's prices. The shop buttons only tell (GuiEvents).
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
  // Gives the settings' consent button its behaviour (it shows only to players in the EU); unanswered, it stays
  // hidden.
  std::function<void(engine::GameObject& button)> AttachConsentButton;
  // Opens the social network's friends (the settings' Friends button).
  std::function<void()> OpenFriends;
};

class HudServices {
 public:
  static void Set(HudServiceAnswers plugged) { answers = std::move(plugged); }
  static const HudServiceAnswers& Get() { return answers; }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline HudServiceAnswers answers;
};
