#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "screens/region/AgeScrollItem.h"

// The strip of the five ages in the new-age popup, opened up to the age just reached. An event reward planet
// has three ages: the strip shortens and centres.
class AgeScrollManager : public engine::Component {
  ENGINE_COMPONENT(AgeScrollManager, "GuiScripts.AgeScrollManager")

 public:
  static constexpr int Ages = 5;
  static constexpr int AgesOfRewardPlanet = 3;

  std::array<std::optional<engine::Sprite>, Ages> iconsOfAges;
  std::vector<engine::Handle<AgeScrollItem>> items;
  engine::Handle<engine::RectTransform> scroll;
  engine::Handle<engine::RectTransform> longProgressImage;
  // Where the strip and its bar stand with five ages and with three (layout values of the template).
  engine::Vector2 scrollPosition{0, 0};
  engine::Vector2 shortScrollPosition{0, 0};
  engine::Vector2 longProgressPosition{0, 0};
  engine::Vector2 longProgressSize{0, 0};
  engine::Vector2 shortProgressPosition{0, 0};
  engine::Vector2 shortProgressSize{0, 0};

  // value: the number of ages opened, the last of them selected.
  void RefreshCreatureScroll(int value);
  int GetIndex() const { return index; }

 private:
  int index = 0;
};
