#pragma once

struct SaveData;

// Brings the capsule-time and auto-collect improvements back from the experiment's fine level steps to the
// catalogue's, when the save still runs the experiment's upgrade system; drops the legacy flag record.
class ImprovementsBubbleAndAutoCollectReverter {
 public:
  static void Revert(SaveData& saveData);
};
