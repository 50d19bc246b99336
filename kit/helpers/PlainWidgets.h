#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Widgets built in code whose texts are set by the code, not translated by key (names of saved games, developer
// tools): a centred white text that takes no touches, and a button of a sliced picture of the art list with an
// optional label and the tap sound.
class PlainWidgets {
 public:
  static engine::Text* Text(engine::RectTransform& parent, const std::string& name, const std::string& text,
                            engine::Vector2 position, engine::Vector2 size, float fontSize);
  // With an empty label the button has no text child.
  static engine::Button* Button(engine::RectTransform& parent, const std::string& name, const std::string& label,
                                engine::Vector2 position, engine::Vector2 size, const char* art,
                                std::function<void()> onClick, float fontSize = 40);
  static engine::RectTransform* RectOf(engine::Component& component);
  // Shows or hides a part that may be missing (a template built without it).
  static void SetShown(engine::GameObject* object, bool value) {
    if (object) object->set_active(value);
  }
  // An empty box at its place and size, for what the caller puts in it.
  static engine::RectTransform* Place(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                                      engine::Vector2 size);
  // A box anchored at the centre of its parent, or at `anchor` of it, its centre `position` away from there.
  static engine::RectTransform* Part(const char* name, engine::Transform* parent, engine::Vector2 position,
                                     engine::Vector2 size);
  static engine::RectTransform* Part(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size);
  // A box that fills its parent.
  static engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);
  // How a picture fills its box: keeping its aspect, stretched to it, or sliced at its borders.
  enum class Fit { Aspect, Stretch, Sliced };
  // The art list's picture `art` on `rect` (none: set later); it takes touches only when asked.
  static engine::ui::Image* Picture(engine::RectTransform& rect, const char* art, bool takesTouches = false,
                                    Fit fit = Fit::Aspect);
  // A centred one-line text on `rect` in `color`, that its owner fills and that lets touches through.
  static engine::Text* Label(engine::RectTransform& rect, float fontSize, engine::Color color);
};
