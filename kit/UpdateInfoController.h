#pragma once

// Queues the one-time update news with the unsolicited popups when the player saved before this version and
// has not seen it; made by the board's start.
class UpdateInfoController {
 public:
  UpdateInfoController();
};
