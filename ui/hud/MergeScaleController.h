#pragma once

// When the merge scale, the planet-level bar of the top panel, may show; merge sparks fly to it only then.
class MergeScaleController {
 public:
  // On a main planet with at least 8 opened creatures while the space map is closed, once it was first unlocked
  // in region 0 (the statistics remember it).
  static bool CanMergeScaleBeShowed();
};
