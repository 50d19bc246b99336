#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Capsule;
class CapsuleBurst;
class PlanetItemWrapper;
namespace engine {
class Transform;
}

// The pool that shows and hides the board's capsules, and the bursts where they open. Ten capsules and ten
// bursts are made at the start, so sending a capsule makes nothing; the pools grow by one when they run dry.
class CapsuleController : public engine::Component {
  ENGINE_COMPONENT(CapsuleController, "CapsuleController")

 public:
  // After a capsule was opened and went back to the pool: the current planet, its index and local position.
  engine::Event<PlanetItemWrapper*, int, engine::Vector3> CapsuleOpenedEvent;

  engine::Handle<engine::Transform> capsulesParent;
  int numberOfCapsules = 10;

  void Init();
  void SendCapsule(int indexCapsule, engine::Vector3 position, bool withAnim);
  Capsule* GetCapsule();
  void OpenCapsule(Capsule* capsule);
  // Fades every shown capsule; the last fade's end puts them all back in the pool.
  void HideCapsules(float timeHidding);
  void DeactivateAllCapsules();
  void DestroyCapsule(Capsule* capsule);
  // A random shown capsule that is not blocked, or null.
  Capsule* GetRandomCapsule();
  std::vector<Capsule*> GetActiveCapsules() const;

  // For tests: the pools as they stand.
  std::size_t PooledCount() const { return poolCapsules.size(); }
  std::size_t BurstCount() const { return poolBubbleBurstParticles.size(); }
  std::vector<CapsuleBurst*> Bursts() const;

 private:
  Capsule* MakeCapsule();
  CapsuleBurst* MakeBurst();
  CapsuleBurst* GetBurst();

  std::vector<engine::Handle<Capsule>> poolCapsules;
  std::vector<engine::Handle<Capsule>> activeCapsules;
  std::vector<engine::Handle<CapsuleBurst>> poolBubbleBurstParticles;
};
