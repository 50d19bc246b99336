#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture.h"

// What the device's share sheet answers when it closes.
enum class ShareResultCode : int32_t { Unknown = 0, Success = 1, Cancel = 2, Fail = 3 };

// The device's share sheet and its send intent. app/ plugs the platform's in; with none a share answers Unknown at
// once (so it pays nothing) and the rest does nothing.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  // A picture with a subject and a text; `done` hears the result once.
  virtual void ShareTexture(const engine::Texture& texture, const std::string& subject, const std::string& text,
                            std::function<void(ShareResultCode)> done) = 0;
  // A text (a link, an invitation) with a subject and no picture; `done` hears the result once.
  virtual void ShareText(const std::string& subject, const std::string& text,
                         std::function<void(ShareResultCode)> done) = 0;
  // The send intent: a text, an optional file and its MIME type; nothing is heard back.
  virtual void ShareNative(const std::string& text, const std::string& path, const std::string& type) = 0;
  // The picture as a PNG in the app's own folder; the full path, empty when it could not be written.
  virtual std::string SaveTexture(const engine::Texture& texture) = 0;
};

class ShareSheet {
 public:
  static void Set(IShareSheet* plugged) { sheet = plugged; }
  static IShareSheet* Get() { return sheet; }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline IShareSheet* sheet = nullptr;
};
