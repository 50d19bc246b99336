#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

// The little picture that floats up, grows and fades over a creature row when a creature is bought. Pooled: it
// hides itself when done, and a second show cuts the first.
class Bubble : public engine::Component {
  ENGINE_COMPONENT(Bubble, "GuiScripts.Bubble")

 public:
  static constexpr float Seconds = 1;
  static constexpr float Rise = 200;

  void ShowAt(engine::Vector3 position, engine::Vector3 scale, std::optional<engine::Sprite> sprite);
  bool IsPlaying() const { return sequence.is_active(); }
  void on_destroy() override;

 private:
  engine::Handle<engine::ui::Image> image;
  engine::Sequence sequence;
};
