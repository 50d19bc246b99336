/*
 * Holds the picture, texts and callbacks of a native ad; a callback left unset is empty and must
 * be tested before calling.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
class GameObject;
}

// One native ad of the maker's network.
struct QorvexaButton {
  engine::Texture Texture;
  std::string Text;
  std::string Text2;
  std::string CallToActionText;
  std::function<void()> Action;
  std::function<void(engine::GameObject*)> RegisterIconAsClickable;
  std::function<void(engine::GameObject*)> RegisterLabelAsClickable;
};
