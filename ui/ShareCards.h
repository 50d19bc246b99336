#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

// What the planet-level popup asks of the sharing layer: drawing the planet's card and sharing it. app/ plugs
// the share manager in (app::ConnectGameLayers). Unanswered: no card is ever drawn, so the popup keeps its share
// button hidden, and nothing is shared.
struct ShareCardAnswers {
  // Starts drawing the planet-level card; `ready` gets the card once it is drawn (perhaps never).
  std::function<void(int idPlanet, int level, std::function<void(const engine::Sprite&)> ready)> CreatePlanetLevelCard;
  // The card drawn last (none before the first).
  std::function<std::optional<engine::Sprite>()> GetActualSprite;
  // Shares the last card under the translated title with the message, pays the share reward, then calls `done`.
  std::function<void(const std::string& titleKey, const std::string& message, std::function<void()> done)> Share;
};

class ShareCards {
 public:
  static void Set(ShareCardAnswers plugged) { answers = std::move(plugged); }
  static const ShareCardAnswers& Get() { return answers; }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline ShareCardAnswers answers;
};
