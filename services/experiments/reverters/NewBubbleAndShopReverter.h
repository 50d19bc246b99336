#pragma once

struct SaveData;

// Gives the first planet a fresh capsule record holding the experiment's own capsules in its first region.
class NewBubbleAndShopReverter {
 public:
  static void Revert(SaveData& saveData);
};
