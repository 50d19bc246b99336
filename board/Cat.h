#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board/TypeAI.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class CatAI;
class CatMoneyGeneratorLogic;
class CatsRenderingLogic;
class ConversionButton;
class RotationAnimation;
class TapDragLogic;
struct CreatureDBItem;
struct CreatureItem;
namespace engine {
class CircleCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

// One creature on the board of the current planet. A pooled object: each saved creature shown takes an idle
// object through BecomeNewCreature. In play it wanders under its behaviour, pops coins on its behaviour's timer
// and on taps, counts taps towards the x2 combo, and merges when dropped onto (or tapped next to) an equal
// creature in reach. A creature of another region stays inert until lit, then flies to its region's button. The
// last creature of the race cannot be dragged and shows how many of it were made.
class Cat : public engine::Component {
  ENGINE_COMPONENT(Cat, "Cat")

 public:
  // The creature of a region other than the one on screen shows at this share of its scale.
  static constexpr float OtherRegionScale = 0.5f;
  static constexpr float TeleportSeconds = 1;
  static constexpr float TeleportFadeSeconds = 0.9f;
  static constexpr float ComboResetSeconds = 2;
  static constexpr int32_t NoCombo = 1000;
  static constexpr float UpgradeOfferSeconds = 15;
  static constexpr float GlowTurnSeconds = 6;

  // Merges in progress over all creatures.
  static int32_t ActiveMergeProcess() { return activeMergeProcess; }

  // A merge by hand started: the asking creature, its partner and where they meet.
  engine::Event<Cat*, Cat*, engine::Vector3> MergeStartEvent;
  // Raised once, and cleared, when the first creature of a merge has arrived.
  engine::Event<> MergeEndEvent;
  engine::Event<> CatClickEvent;
  engine::Event<> CatHidEvent;
  engine::Event<Cat*> StartX2EffectEvent;

  std::function<void(Cat*)> KillMeAction;
  std::function<Cat*(Cat*)> FindPairFunc;

  // Scene references, set by the creature template.
  engine::Handle<CatsRenderingLogic> catsRenderingLogic;
  engine::Handle<TapDragLogic> tapDragLogic;
  engine::Handle<engine::CircleCollider2D> collider;
  engine::Handle<engine::SpriteRenderer> upgradeSprite;
  engine::Handle<engine::SpriteRenderer> glowUpgradeSprite;
  // The marker's wobble and the glow's size wobble, on nodes above them: the offer sets the pictures' own scales.
  engine::Handle<ConversionButton> upgradeCatAnimation;
  engine::Handle<ConversionButton> sizeGlowUpgradeCatAnimation;
  engine::Handle<RotationAnimation> rotationGlowUpgradeCatAnimation;
  engine::Handle<engine::Transform> blickObject;
  std::string catClickSound = "creature_click";
  std::string catAfterMergeSound = "creature_merge";
  engine::Vector2 fromPosition{-0.6f, 0};
  engine::Vector2 toPosition{0.6f, 0};
  float timeMove = 0.6f;
  float timePause = 1.2f;

  Cat();
  ~Cat() override;

  void Init();
  void BecomeNewCreature(std::shared_ptr<CreatureItem> creatureItem, bool withPlaySound, bool spawnDiamond);
  void HideCat(float timeHidding, bool withAnim);
  void KillCreature();
  void StartLighting();
  void StartTeleportingCat();
  // Ends a merge move or a flight without its end step (the object leaves or becomes another creature).
  void StopMoves();
  void SetNewCatAI(TypeAI typeAI);
  void TurnOnCatTapDragLogic();
  void TurnOffCatTapDragLogic();
  void WantToFindPair();
  void MergeWithSimiliarCat(Cat* anotherCat);
  void GoToPositionAndDie(engine::Vector2 point, float time, std::function<void()> callback);
  void MergeComplite();
  void OnClickHandler();
  void GenerateCoin(bool tap);
  void GiveCoinsFromThisCat();
  void CheckClickMechanics();
  void StartX2Effect();
  void StopX2Effect();
  void ResetClickMechanics();
  void SetCanUpgradeCreature(bool value);
  bool IsReadyForUpgrade() const { return isReadyForUpgrade; }
  void SetRewardEffect();
  void SwitchToExampleCat(bool value);
  void StartMutagenEffect();
  void StopMutagenEffect();
  void StartGlaring();
  void StopGlaring();
  void SetCatAsMergining();
  void SetCatAsNotMergining();
  void BlockPossibleToChangeRegion();
  void UnblockPossibleToChangeRegion();

  const std::shared_ptr<CreatureItem>& GetSavesCreatureItem() const { return savesCreatureItem; }
  // The database record of the creature shown; asked again by id when the database was read anew.
  std::shared_ptr<CreatureDBItem> GetCreatureInfo();
  std::string GetCreatureName();
  TypeAI GetTypeAI() const;
  int32_t GetId() const;
  int32_t GetUniqueId() const;
  engine::Vector2 GetPosition() const;
  engine::Vector3 GetCenterPosition() const;
  float GetZPosition() const;
  bool IsMergingCat() const { return isMergingCat; }
  bool IsCatOnItsRegion() const;
  bool IsLastCatInUniverse() const { return isLastCatInUniverse; }
  CatAI* GetCatAI() const { return catAI.get(); }
  CatMoneyGeneratorLogic* GetMoneyGenerator() const { return catMoneyGeneratorLogic.get(); }
  static int32_t GetCountCatClick() { return countCatClick; }
  static int32_t GetX2StopCounter() { return x2StopCounter; }

  void fixed_update() override;
  void on_destroy() override;

 private:
  void SwitchSkin();
  // The marker's and the glow's wobbles and the glow's rotation, on and off together.
  void SetUpgradeAnimations(bool on);
  void DisposeCatAI();
  void ShowLevelTextOfRegion();
  // The collider's world box, for pop-ups over the creature.
  void ColliderBounds(engine::Vector3& minimum, engine::Vector3& maximum) const;

  // The combo counts the taps of one creature at a time, whichever it is: tapping another starts again.
  static inline int32_t countCatClick = 0;
  static inline int32_t x2StopCounter = NoCombo;
  static inline int32_t idClickingCat = -1;
  static inline engine::Tween tweenWaitForReset;
  std::shared_ptr<CreatureItem> savesCreatureItem;
  std::shared_ptr<CreatureDBItem> actualCatInfo;
  std::unique_ptr<CatMoneyGeneratorLogic> catMoneyGeneratorLogic;
  std::unique_ptr<CatAI> catAI;
  bool isLastCatInUniverse = false;
  bool isMergingCat = false;
  engine::Sequence mergingSequence;
  engine::Sequence teleportiSequence;
  bool isReadyForUpgrade = false;
  engine::Tween upgradeTween;
  engine::Tween glaringTween;
  // Owner keys of the tap and drop handlers, so subscribing again replaces them.
  const char wantToFindPairKey = 0;
  const char onClickKey = 0;

  static inline int32_t activeMergeProcess = 0;
  static inline const bool joinedProcessState = engine::ProcessState::join("Cat", [] {
    activeMergeProcess = 0;
    countCatClick = 0;
    x2StopCounter = NoCombo;
    idClickingCat = -1;
    tweenWaitForReset = {};
  });
};
