#pragma once

class Cat;

// The rules of the "SpaceAndDiamond" experiment that live with the store: for now the chance offer of a new
// creature's upgrade for a video.
class SpaceAndDiamondHelper {
 public:
  static constexpr int OpenedCreatures = 5;
  static constexpr int HighestOffered = 22;

  static bool IsExperimentActive();
  // With that chance, opens the upgrade offer for a creature the player may upgrade now. No timer and no open
  // popup holds it back.
  static void ShowUpgradePopup(float probability, Cat* creature);
  // Every condition but the chance.
  static bool CanOffer(const Cat* creature);
};
