#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

class ButtonSwitcher;
class Cat;
class CatController;
class FillImageBar;
class GameController;
class ImprovementDataItemWrapper;
struct CreatureDBItem;
struct CreatureItem;
namespace engine {
class Transform;
}

// The magnet improvement: on each planet's own countdown two equal creatures of its first region merge by
// themselves. With that board on screen they glide to the magnet, shown at a random board point, and merge
// there; otherwise the pair merges in the save. The countdowns are not saved: each main scene starts them full.
// Its switch on the board turns the current planet's magnet on and off.
class MagnetController : public engine::Component {
  ENGINE_COMPONENT(MagnetController, "MagnetController")

 public:
  struct MagnetMergeData {
    engine::Handle<Cat> creature1;
    engine::Handle<Cat> creature2;
    std::shared_ptr<CreatureItem> saveCreatureItem1;
    std::shared_ptr<CreatureItem> saveCreatureItem2;
    bool nextCatWillBeMutant = false;
  };

  engine::Handle<ButtonSwitcher> magnetButton;
  engine::Handle<CatController> catController;
  engine::Handle<engine::Transform> magnetObject;
  float animationTime = 1;
  std::string mergeMagnetSound = "magnet_merge";

  static MagnetController* Instance() { return instance.get(); }
  // The switch on the main window, the magnet on the board.
  static MagnetController* Build(GameController& game);
  static void Refresh(bool sendEvent);

  void start() override;
  void on_destroy() override;

  // The switch.
  void Switch();
  void RefreshNumberOfTimers();
  void SetTimersToNewValue();
  void TimerTillMagnet();
  bool StartMerge(int indexPlanet);
  std::shared_ptr<CreatureItem> CreateNewCreature(const CreatureDBItem& record, int indexPlanet);
  void StopMergingProcess();

  float TimeLeft(int indexPlanet) const;
  bool CanUseMagnetOnPlanet(int indexPlanet) const;
  bool IsGliding() const { return mergingSequences.is_active(); }
  engine::Vector3 NewPosition() const { return newPosition; }

 private:
  static ImprovementDataItemWrapper* GetImprovementDataOfPlanetData(int indexPlanet);
  static float GetFullTime(ImprovementDataItemWrapper& improvement);
  bool IsOnScreen(int indexPlanet) const;
  bool StartMergeOnScreen(int indexPlanet);
  bool StartMergeOffScreen(int indexPlanet);
  void StartMergingProcess(int indexPlanet);
  void CatsMerged(int indexPlanet);
  void CountMerge();
  void ShowMagnet(bool value);
  // A region change or the space map's opening cuts the glide short: the merge completes in the save.
  void RegionOrPlanetChangeHandler(bool spaceMapOpens);

  engine::Handle<FillImageBar> magnetFillStatus;
  int newCatId = 0;
  engine::Vector3 newPosition{};
  engine::Sequence mergingSequences;
  int glidingPlanet = -1;
  std::vector<MagnetMergeData> mergeDatas;
  std::vector<bool> canUseMagnetOnPlanet;
  std::vector<float> timers;
  bool started = false;
  // Delayed steps run only while this controller lives.
  std::shared_ptr<int> life = std::make_shared<int>(0);

  static inline engine::Handle<MagnetController> instance;
};
