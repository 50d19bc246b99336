#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

// A flat rectangle of one colour that takes no touches: the pieces the tutorial's pictures are drawn from.
engine::ui::Image* PlainShape(engine::Transform& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size, engine::Color colour);
