#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "events/framework/EventController.h"
#include "events/framework/IPlanetController.h"
#include "events/framework/IRewardSeasonManager.h"
#include "events/traits/WorldTraits.h"
#include "events/world/board/EventPool.h"
#include "events/world/chest/VAChestEventObject.h"
#include "events/world/hud/AmbersInfo.h"
#include "events/world/hud/BuyEggButton.h"
#include "events/world/widgets/ScoreProgressBar.h"
#include "events/world/widgets/X2ClickIndicator.h"

class EventDataWrapper;
class Egg;
class GameElementsController;
class RewardSeasonManager;
class WorldHud;
struct PopupType;

// One event world's controller, the same for every world: from the start of the main scene it pays the world's
// amber every second and fifteen minutes of income for every new level, whether the world is open or not, and
// queues the season's popups. Its object, the world's screen, is active exactly while the world is open.
class EventWorldController : public EventController, public IRewardSeasonManager, public IPlanetController {
  ENGINE_COMPONENT(EventWorldController, "EventWorldController")

 public:
  // A season's last stretch, checked once at the start: the ends-soon popup.
  static constexpr double EndsSoonSeconds = 172800;
  // The start popup comes at once for a player whose first planet has more regions open than this.
  static constexpr int RegionsBeforeStartPopup = 2;

  // "on" (set by the game's own run; test games start without): the worlds queue their start and ends-soon popups.
  static constexpr const char* SeasonPopupsSetting = "EventSeasonPopups";

  // "events/controllers/<save root key>".
  static std::string TemplatePath(const WorldTraits& traits);
  // A template per world, its object inactive (the world closed), and the worlds' season popups.
  static void RegisterTemplates();
  // The amber counter's glow of the world's running controller; null while none runs (a world's template would
  // build a screen of its own for the answer).
  static engine::ui::Image* RunningAmberGlow(TypeGameEvent type);

  const WorldTraits* traits = nullptr;
  // Template references.
  std::vector<engine::Handle<engine::Canvas>> canvases;
  engine::Handle<EventPool> pool;
  // The world's HUD and its widgets, set by whoever builds the HUD; any may be absent.
  engine::Handle<WorldHud> hud;
  engine::Handle<AmbersInfo> ambersInfo;
  engine::Handle<BuyEggButton> buyEggButton;
  engine::Handle<ScoreProgressBar> scoreProgressBar;
  engine::Handle<X2ClickIndicator> x2ClickIndicator;

  void StartEvent() override;
  // Stops the amber tick and the new-level reward (the season is over and the player left the world).
  void EndEvent() override;
  void Refresh() override {}
  void OpenLeaderboard();
  // The diamond store with this world's amber first.
  void OpenAmberStore();
  // The world's creature collection.
  void OpenWiki();
  // Asks whether to start the evolution again; yes rebuilds the world.
  void ResetEvolution();
  // A world whose start popup serves every role: that popup as information, with its Continue button.
  void OpenInfoPopup();
  // After an egg purchase that leaves the player short: the reward chest flies (when the board has one).
  void ShowVAChest();
  // The chest's egg prize: lays an egg on the board and answers how the egg shows it was a prize once the chest's
  // popup has closed. Set by whoever builds the board; empty without one.
  std::function<std::function<void()>()> createEggForVAChest;
  engine::Handle<VAChestEventObject> vAChestEventObject;
  // Settles the finished season through the world's reward manager (made here when the world was not started).
  void Reward(std::function<void()> callback) override;
  RewardSeasonManager* GetRewardSeasonManager() const { return rewardSeasonManager.get(); }

  // Asks to join a season not joined yet, fetches the world's art, then shows the board.
  void OpenPlanet(std::function<void()> callback) override;
  // Back to the space map; the tick stops when the season is over.
  void ClosePlanet() override;
  void RebuildPlanet() override;
  // The egg button, after it checked the amber: an egg, or the no-room popup on a full board.
  void BuyEgg(double price);
  // The chest's prize: an egg on the board.
  Egg* CreateAndGetCreatureForVAChest();

  // Debug operations (the developer panel). Back to the map with the amber box full, paid at the next closing of
  // the map with the world open.
  void MakeMoneyBoxFull();
  // Back to the map with the whole evolution done: one top creature on the board, every level discovered.
  void FastComplite();
  // One more creature of the board's highest level (the first level on an empty board), counted as the first-level
  // creatures it is made of, at a random point of the board area; shown at once when the world is open.
  void AddLastCreature();

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // At every closing of the space map with the world open: pays the amber box at the rate of the moment, silently
  // under a minute, else through the world's amber-box popup once no other popup is open.
  void OpenAmberBox();
  // True while the box waits for the open popups to close.
  bool IsAmberBoxWaiting() const { return amberBoxWaiting; }

  // Seconds until the next amber tick.
  float GetTimeToNextTick() const { return addCoinsPerSecondTime; }
  // Null when the event save was replaced since the world started.
  EventDataWrapper* GetData() const { return Data(); }
  GameElementsController* GetGameElementsController() const { return gameElementsController.get(); }
  EventPool* GetPool() const { return pool.get(); }

 private:
  EventDataWrapper* Data() const;
  void OnUpdateTimeController();
  void OpenNewCreature(int id);
  void OpenStartEventPopup();
  void OpenEventEndsSoonPopup();
  // Opens only while the event system is inited, the season runs and `stillWanted` (when given) holds.
  void QueueSeasonPopup(const PopupType& popup, void (*onOpening)(EventDataWrapper&),
                        bool (*stillWanted)(EventDataWrapper&) = nullptr);
  void JoinSeason();
  void DownloadAndOpen(std::function<void()> callback);
  void ShowWorld();
  void DelayedOpenAmberBox();
  void StopWaitingForPopups();

  float addCoinsPerSecondTime = 1.0f;
  // The wrapper the handlers were given to, so they are taken back from that one alone.
  EventDataWrapper* subscribedData = nullptr;
  bool ticking = false;
  // While the world runs; the space screen's close for as long as it lives.
  engine::Subscription ticker, newEvolution, spaceClosed;
  bool amberBoxWaiting = false;
  std::shared_ptr<RewardSeasonManager> rewardSeasonManager;
  std::unique_ptr<GameElementsController> gameElementsController;
  // Owners of the two space-map handlers, so each is taken back alone.
  char startPopupOwner = 0;
  char endsSoonPopupOwner = 0;
};
