#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"
#include "planets/collection/IWikiDetailData.h"

// The card of one collection creature: its picture (a default one when it has none), name, size and description.
class WikiDetailPopup : public PlainPopup {
  ENGINE_COMPONENT(WikiDetailPopup, "GuiScripts.Popups.WikiDetailPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/WikiDetailPopup";

  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> metersText;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::ui::Image> creatureImage;
  engine::Handle<engine::RectTransform> rectTransform;
  std::optional<engine::Sprite> defaultCreatureSprite;

  // Called right after the popup is opened.
  void SetWikiDetailData(const IWikiDetailData& data);

  void Show() override;
  static void RegisterTemplate();
};
