#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/TapDragLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "events/assets/EventCreatureDBItem.h"

class CatAI;
class CoinObjectScript;
class CreatureAmberGeneratorLogic;
class CreatureRenderingLogic;
struct WorldCreatureItem;
namespace engine {
class CircleCollider2D;
class Transform;
}  // namespace engine

// One creature on an event world's board, a pooled object. The board hands it three callbacks each time it shows a
// record (find a pair, add amber, count a tap); the creature wanders, pops its tap's amber and asks for a pair
// after a tap or a drag. Its art is the current world art's; shown before any art arrived it waits for it.
class Creature : public engine::Component {
  ENGINE_COMPONENT(Creature, "GameEventSystem.GameEvents.Creature")

 public:
  std::function<void(double)> addAmberCallback;
  std::function<void()> clickCountCallback;
  std::function<void(Creature*)> findPairCallback;

  // Template references.
  std::string clickSound = "creature_click";
  std::string mergeSound = "creature_merge";
  engine::Handle<engine::CircleCollider2D> collider;
  engine::Handle<CreatureRenderingLogic> creatureRenderingLogic;
  // The share of its art's size the board draws it at.
  float boardScale = 1;

  Creature();
  ~Creature() override;

  // Once, when the pool makes the object; `getAmberObject` hands out a free amber pop-up.
  void Init(std::function<CoinObjectScript*()> getAmberObject);
  void BecomeNewCreature(std::shared_ptr<WorldCreatureItem> creatureItem, bool withPlaySound);
  void SetFindPairCallback(std::function<void(Creature*)> callback) { findPairCallback = std::move(callback); }
  void SetAddAmberCallback(std::function<void(double)> callback) { addAmberCallback = std::move(callback); }
  void SetClickCountCallback(std::function<void()> callback) { clickCountCallback = std::move(callback); }

  int GetId() const { return id; }
  const std::shared_ptr<WorldCreatureItem>& GetCreatureSaveItem() const { return creatureSaveItem; }
  engine::Vector2 GetPosition() const;
  // The centre of the touch circle, in the world.
  engine::Vector3 GetCenterPosition();
  // Shown, but still waiting for the world art.
  bool IsWaitingForArt() const { return waitingForArt; }
  CatAI* GetCreatureAI() const { return creatureAI.get(); }
  TapDragLogic* GetTapDragLogic() const { return tapDragLogic.get(); }

  void StartAI();
  void StopAI();
  void WantToFindPair();
  void GenerateCoin();
  void Hide();

  void on_destroy() override;

 private:
  void AsyncBecomeNewCreature();
  // On a board whose objects keep apart: the creature takes the free place nearest to it.
  void TakeItsPlace();
  void StopWaitingForArt();

  int id = 0;
  std::shared_ptr<WorldCreatureItem> creatureSaveItem;
  std::optional<EventCreatureDBItem> creatureDBItem;
  std::unique_ptr<CatAI> creatureAI;
  std::unique_ptr<CreatureAmberGeneratorLogic> amberGeneratorLogic;
  engine::Handle<TapDragLogic> tapDragLogic;
  engine::Handle<engine::Transform> myTransform;
  bool waitingForArt = false;
};
