#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace Qorvexa {

// A plain share over the device's send intent: a text, and a file or a picture saved for it. Nothing hears back.
class ShareController : public engine::Component {
  ENGINE_COMPONENT(ShareController, "Qorvexa.ShareController")

 public:
  static constexpr const char* AnyImage = "image/*";

  void Share(const std::string& text);
  // At the end of the frame: the text with the file at `path` (when it exists) of MIME type `type`.
  void ShareWithPath(const std::string& text, const std::string& path, const std::string& type);
  // At the end of the frame: the picture saved as a PNG, then shared as ShareWithPath does.
  void ShareWithTexture(const std::string& text, const engine::Texture& texture);
  // The full path of the saved PNG; empty when it could not be written.
  std::string SaveTexture(const engine::Texture& texture);
  void ShareNative(const std::string& text, const std::string& path, const std::string& type);
};

}  // namespace Qorvexa
