#pragma once

class Cat;

// The rules of the "SpaceAndDiamond" experiment: the chance offer of a new creature's upgrade for a video, and the
// region bubbles' flags per planet 0 to 4 and region 1 to 3 (the board reads them in core, SpaceAndDiamondBubbles).
class SpaceAndDiamondHelper {
 public:
  static constexpr int OpenedCreatures = 5;
  static constexpr int HighestOffered = 22;

  static bool IsExperimentActive();
  static bool CanGetCreatureFromBubble(int idPlanet, int idRegion);
  static void SetCanGetCreatureFromBubble(bool value, int idPlanet, int idRegion);
  static bool CanSkipBubbleTimer(int idPlanet, int idRegion);
  static void SetCanSkipBubbleTimer(bool value, int idPlanet, int idRegion);
  // With that chance, opens the upgrade offer for a creature the player may upgrade now. No timer and no open
  // popup holds it back.
  static void ShowUpgradePopup(float probability, Cat* creature);
  // Every condition but the chance.
  static bool CanOffer(const Cat* creature);
};
