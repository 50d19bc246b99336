#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

// The pieces the event worlds' popups are built of in code.
namespace EventPopupParts {

inline engine::RectTransform* Place(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                                    engine::Vector2 size) {
  return PlainWidgets::Place(parent, name, position, size);
}
// A centred text the popup fills itself, in the ink colour unless told otherwise.
inline engine::Text* Label(engine::RectTransform& rect, float size, engine::Color color = PopupTemplates::InkColor) {
  return PlainWidgets::Label(rect, size, color);
}

// Gives a text its translation key (through its LocalizeText when it has one, so the language stays followed).
void SetKey(engine::Text& text, const std::string& key);

// A share popup's window (800 x 860): its title, the picture to share (returned), a "Share" button and OK.
engine::ui::Image* AddSharePreview(BasePopup& popup, engine::RectTransform& window, const std::string& titleKey,
                                   std::function<void()> onShare);

// Shares a picture of the game's art with `message` and no title: the share card draws it first, since the sheet
// takes drawn pixels. `shared` runs once the sheet reports the share done.
void SharePicture(const std::optional<engine::Sprite>& picture, const std::string& message,
                  std::function<void()> shared);

// The art of the planet a world's season rewards.
std::string RewardPlanetArt(TypeGameEvent type);

}  // namespace EventPopupParts
