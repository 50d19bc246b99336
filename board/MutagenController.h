#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class Cat;
class IndicatorProgress;
class ImprovementDataItemWrapper;
class Mutagen;
struct CreatureDBItem;
struct CreatureItem;

// The mutagen improvement: on its countdown a flask drops onto region 0; the creature it is given to becomes a
// mutant for five seconds and pays a coin every tenth of a second, from its record while it is off the board.
// A merge of the mutant hands the effect on to the merged creature for the rest of the five seconds.
class MutagenController : public engine::Component {
  ENGINE_COMPONENT(MutagenController, "MutagenController")

 public:
  static constexpr float MutantSeconds = 5;
  static constexpr float CoinSeconds = 0.1f;

  engine::Handle<Mutagen> mutagenObject;
  engine::Handle<IndicatorProgress> mutagenProgress;

  // None before the main scene has made one.
  static MutagenController* Current() { return current.get(); }

  static void SendMutagen();
  static void ShowMutagen();
  static void HideMutagen();
  static void CreatureIsAppeared(Cat* creature);
  static void CreatureIsDisappeared(Cat* creature);
  // False when no mutant runs any more (its time ran out meanwhile): the record is no mutant then.
  static bool SetNewCreature(const std::shared_ptr<CreatureItem>& creatureItem);
  static void Refresh();
  static void TestSetTimerToZero();

  void CreatureBecameMutant(Cat* creature);

  void awake() override;
  void start() override;
  void on_destroy() override;

  float TimeLeft() const { return timer; }
  float FullTime() const { return fullTimer; }
  const std::shared_ptr<CreatureItem>& MutantRecord() const { return mutantCatSaveData; }
  Cat* MutantObject() const;

 private:
  ImprovementDataItemWrapper* ImprovementData() const;
  void SetTimer();
  void Countdown();
  void EndMutant();
  engine::Routine GivingCoins();
  engine::Routine MutagenWorkingTimer();

  std::shared_ptr<CreatureDBItem> mutantCreatureDbItem;
  std::shared_ptr<CreatureItem> mutantCatSaveData;
  engine::Handle<Cat> mutantCatObject;
  float timer = 0;
  float fullTimer = 0;
  // The planet that was current at start: its improvement record counts from then on.
  int idPlanet = 0;
  engine::RoutineHandle givingCoins;
  engine::RoutineHandle workingTimer;

  static inline engine::Handle<MutagenController> current;
};
