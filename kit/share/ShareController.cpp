/*
 * Sends a text, with a file or picture if there is one, through the device's send intent. The
 * public share methods start one routine that waits for the end of the frame, saves a picture when
 * given one and passes the path to ShareNative. A path that leads to no file is dropped there and
 * the text goes alone.
 */
#include "kit/share/ShareController.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "kit/share/IShareSheet.h"

namespace Qorvexa {

namespace {

// Parameters are taken by value because the routine outlives the call that started it, and
// references could dangle after the wait.
engine::Routine AtTheEndOfTheFrame(engine::Handle<ShareController> self, std::string text, std::string path,
                                   std::string type, engine::Texture texture) {
  co_await engine::WaitForEndOfFrame{};
  // The component may have been destroyed during the wait.
  if (!self) co_return;
  // A failed save gives an empty path, so the text is still shared.
  if (texture) path = self->SaveTexture(texture);
  self->ShareNative(text, path, type);
}

}  // namespace

void ShareController::Share(const std::string& text) { ShareWithPath(text, {}, AnyImage); }

void ShareController::ShareWithPath(const std::string& text, const std::string& path, const std::string& type) {
  engine::Log::infof("ShareWithPath: {}, {}", path, text);
  start_routine(AtTheEndOfTheFrame(engine::Handle<ShareController>(this), text, path, type, {}));
}

void ShareController::ShareWithTexture(const std::string& text, const engine::Texture& texture) {
  start_routine(AtTheEndOfTheFrame(engine::Handle<ShareController>(this), text, {}, AnyImage, texture));
}

std::string ShareController::SaveTexture(const engine::Texture& texture) {
  IShareSheet* sheet = ShareSheet::Get();
  return sheet ? sheet->SaveTexture(texture) : std::string();
}

void ShareController::ShareNative(const std::string& text, const std::string& path, const std::string& type) {
  std::string attached;
  if (!path.empty()) {
    std::error_code error;
    // With the error code this check reports a failure instead of throwing, and a failed check
    // counts as no file.
    const bool exists = std::filesystem::exists(path, error);
    engine::Log::infof("File {} exists: {}", path, exists ? "True" : "False");
    if (exists) attached = path;
  }
  if (IShareSheet* sheet = ShareSheet::Get()) sheet->ShareNative(text, attached, type);
}

}  // namespace Qorvexa
