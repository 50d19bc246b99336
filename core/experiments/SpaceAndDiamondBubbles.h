#pragma once

// The region-bubble flags of the experiment "SpaceAndDiamond", per planet id 0 to 4 and region 1 to 3: the next
// tap on an empty indicator may offer a free creature, and the info popup may offer to skip the recharge.
// Outside the experiment's record every flag reads false and stays unset.
class SpaceAndDiamondBubbles {
 public:
  static bool CanGetCreatureFromBubble(int idPlanet, int region);
  static void SetCanGetCreatureFromBubble(bool value, int idPlanet, int region);
  static bool CanSkipBubbleTimer(int idPlanet, int region);
  static void SetCanSkipBubbleTimer(bool value, int idPlanet, int region);
};
