#pragma once

#include <string>
#include <string_view>

// The asset inside the shared "creatures" bundle for each bundle type; empty for an unknown type.
class AssetsNames {
 public:
  static std::string GetName(std::string_view type) {
    if (type == "creatures") return "CreaturesDB.asset";
    if (type == "regions") return "RegionsSprites.asset";
    if (type == "previews") return "PreviewsSpites.asset";
    if (type == "general_regions") return "GeneralRegionsSprites.asset";
    if (type == "general_previews") return "GeneralPreviewsSpites.asset";
    return {};
  }
};
