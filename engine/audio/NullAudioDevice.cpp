/*
 * Finds clips by name for runs without sound: the map is asked first, then a WAV file under the
 * assets root, whose header gives the length.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioAssetPath.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> NullAudioDevice::register_clip(const std::string& name, double length_seconds) {
  auto clip = std::make_shared<const AudioClip>(name, length_seconds);
  clips_[name] = clip;
  return clip;
}

std::shared_ptr<const AudioClip> NullAudioDevice::load_clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  auto path = find_audio_asset(assets_root_, name);
  // A miss is not stored, so the next call for the name searches again.
  if (!path) {
    Log::warningf("Audio: no clip named {}", name);
    return nullptr;
  }
  double length = 0;
  if (auto info = WavInfo::read_file(*path))
    length = info->length_seconds();
  else
    Log::warningf("Audio: cannot read the length of {} headless; it ends at once", *path);
  return register_clip(std::string(name), length);
}

}  // namespace engine
