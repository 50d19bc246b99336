#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"

// The rectangle of the world in which board objects live, with its clamps and random points. The last zone
// started is `Current`; its start also lays out the placement grid (CatGrid).
class CatsLifeZone : public engine::Component {
  ENGINE_COMPONENT(CatsLifeZone, "CatsLifeZone")

 public:
  static inline engine::Event<> LifeZoneCalculatedEvent;

  // The on-screen area that defines the board, as fractions of the screen from the bottom-left.
  engine::Rect screenArea{0, 0, 1, 1};

  static CatsLifeZone* Current() { return current.get(); }

  void start() override;
  // Reads the board rectangle from screenArea through the main camera (the start does it).
  void Calculate();
  // Sets the board rectangle directly (tests, boards without a camera).
  void SetRect(engine::Rect worldRect);

  engine::Rect LifeZoneRect() const { return catsLifeZoneRect; }
  engine::Rect SafeLifeZoneRect() const { return catsSafeLifeZoneRect; }

  // With no zone, the answers are those of an empty rectangle at the origin.
  static engine::Vector2 GetCenterOfZone();
  static engine::Vector3 GetMinPointOfCatsLifeZone();
  static engine::Vector3 GetMaxPointOfCatsLifeZone();
  static float GetMinYPositionOfSafeLifeZone();
  // Lower on a Hybrids planet in region 2, whose background leaves less room.
  static float GetMaxYPositionOfSafeLifeZone();
  static float GetRandomX();
  static float GetRandomY();
  static engine::Vector2 GetRandomVector2();
  static float GetCorrectX(float value);
  static float GetCorrectY(float value, float minY, float maxY);
  static engine::Vector2 GetCorrectVector2(engine::Vector2 vector, engine::Vector2 minmaxY);
  static bool IsPointInZone(engine::Vector2 point);
  static bool IsPointInSafeZone(engine::Vector2 point);

 private:
  static engine::Rect Rect();

  engine::Rect catsLifeZoneRect{};
  engine::Rect catsSafeLifeZoneRect{};

  static inline engine::Handle<CatsLifeZone> current;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("CatsLifeZone", [] {
    current.reset();
    LifeZoneCalculatedEvent.clear();
  });
};
