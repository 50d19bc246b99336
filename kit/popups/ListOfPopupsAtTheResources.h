#pragma once

#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "kit/popups/PopupLocation.h"

// The catalogue of popup templates, a data asset found at the resources root.
struct ListOfPopupsAtTheResources {
  static constexpr std::string_view asset_type = "ListOfPopupsAtTheResources";

  std::vector<PopupLocation> popups;
};
ENGINE_RECORD(ListOfPopupsAtTheResources, popups)
