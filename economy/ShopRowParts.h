#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class MoneyVisual;

// The pieces the upgrades shop and the creature store build their windows and rows from, in code.
class ShopRowParts {
 public:
  static engine::RectTransform* Node(const std::string& name, engine::RectTransform& parent, engine::Vector2 position,
                                     engine::Vector2 size);
  // A text line the code fills (no translation of its own).
  static engine::Text* Label(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                             engine::Vector2 size, float fontSize, engine::Color color,
                             engine::TextAlign align = engine::TextAlign::Left);
  static engine::ui::Image* Picture(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                    engine::Vector2 size, const char* art = nullptr);
  // A sliced button with the tap sound.
  static engine::Button* Button(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, const char* art, std::function<void()> onClick);
  // A price button: the money's icon on the left, the value beside it.
  static MoneyVisual* MoneyButton(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size, const char* art, std::function<void()> onClick);
  // The red "!" of something not seen yet.
  static engine::GameObject* Attention(engine::RectTransform& parent, engine::Vector2 position);
  // A count badge; answers its text.
  static engine::Text* CountBadge(engine::RectTransform& parent, engine::Vector2 position);
  // The window's close cross at the top right.
  static engine::Button* CloseButton(engine::RectTransform& window, engine::Vector2 position,
                                     std::function<void()> onClick);
  // A vertical scroll view of that size whose content stacks its shown rows from the top and grows with them.
  static engine::ScrollRect* ScrollList(engine::RectTransform& window, engine::Vector2 position,
                                        engine::Vector2 viewport);
  // A row of a list on the slot picture; the list places it.
  static engine::RectTransform* Row(engine::RectTransform& content, const std::string& name, engine::Vector2 size);
};
