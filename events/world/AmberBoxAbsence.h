#pragma once

// The time the player was away fills the amber boxes of the worlds in progress, as the board counts it
// (BoardEvents::AbsenceCountedEvent).
class AmberBoxAbsence {
 public:
  // Hears the board's count of the absence; again leaves one listener.
  static void Listen();
  // Every world in progress gets the time away in its amber box.
  static void AbsenceCountedHandler(double timeOfAbsenceInSec);
};
