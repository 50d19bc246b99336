#pragma once

#include <vector>

#include "board/CatGrid.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"

// The rectangle of the world in which board objects live, with its clamps and random points. The last zone
// started is `Current`; its start also lays out the placement grid (CatGrid). A board shown over another (an
// event world over the main board) has a zone of its own: shown again it takes the board back, and hidden it
// hands it back to the zone it covered.
class CatsLifeZone : public engine::Component {
  ENGINE_COMPONENT(CatsLifeZone, "CatsLifeZone")

 public:
  static inline engine::Event<> LifeZoneCalculatedEvent;

  // The on-screen area that defines the board, as fractions of the screen from the bottom-left.
  engine::Rect screenArea{0, 0, 1, 1};
  // The main board, whose planet's background can leave it less room (see GetMaxYPositionOfSafeLifeZone).
  bool planetBackground = true;
  // The board's shares (its safe zone, random points and grid) are taken about the world's origin, the screen's
  // middle, which the main board lies around; a board lying off the middle takes them about its own centre.
  bool aboutItsCentre = false;
  // A board its objects fill (an event world's ground): every object keeps a place of its own, eggs too, the
  // places lie evenly from edge to edge of the area, and an object stays close to its place, further across
  // than up, so that no two of them stand on each other.
  bool keepsApart = false;

  static CatsLifeZone* Current() { return current.get(); }
  // The main board's zone while it is shown, even under an event world's; else the current one.
  static CatsLifeZone* MainBoard();

  void start() override;
  void on_enable() override;
  void on_disable() override;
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
  // A point brought towards the point the shares are taken about, to `share` of its distance.
  static engine::Vector2 Shrunk(engine::Vector2 point, float share);

 private:
  static engine::Rect Rect();

  // Computed again from the screen, or the rectangle kept when there is no camera.
  void TakeBoard();

  friend class CatGrid;
  // Every zone that was ever shown and still lives, whose places a holder gives back.
  static std::vector<CatsLifeZone*> Known();

  CatGrid::Places places;
  engine::Rect catsLifeZoneRect{};
  engine::Rect catsSafeLifeZoneRect{};
  bool calculated = false;

  static inline engine::Handle<CatsLifeZone> current;
  // The zones shown, in the order they were shown.
  static inline std::vector<engine::Handle<CatsLifeZone>> shown;
  static inline std::vector<engine::Handle<CatsLifeZone>> known;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("CatsLifeZone", [] {
    current.reset();
    shown.clear();
    known.clear();
    LifeZoneCalculatedEvent.clear();
  });
};
