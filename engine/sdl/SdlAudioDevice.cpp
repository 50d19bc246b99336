#include "engine/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioAssetPath.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
constexpr int kMusicChannel = 0;

int mixer_volume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::create(std::string assets_root) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::errorf("Audio: cannot start audio: {}", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::errorf("Audio: cannot open the device: {}", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(assets_root)));
}

SdlAudioDevice::SdlAudioDevice(std::string assets_root) : assets_root_(std::move(assets_root)) {}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  channels_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> SdlAudioDevice::load_clip(std::string_view name) {
  std::string key(name);
  if (auto it = clips_.find(key); it != clips_.end())
    if (auto clip = it->second.lock()) return clip;
  auto path = find_audio_asset(assets_root_, name);
  if (!path) {
    Log::warningf("Audio: no clip named {}", name);
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
  if (!chunk) {
    Log::warningf("Audio: cannot load {}: {}", *path, Mix_GetError());
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  double bytes_per_second = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  double length = bytes_per_second > 0 ? chunk->alen / bytes_per_second : 0;
  auto clip = std::make_shared<const AudioClip>(key, length,
                                                std::shared_ptr<void>(chunk, [](void* c) {
                                                  Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
                                                }));
  clips_[key] = clip;
  return clip;
}

int SdlAudioDevice::channel_of(AudioSourceId id) const {
  auto it = channels_.find(id);
  return it == channels_.end() ? -1 : it->second;
}

void SdlAudioDevice::start_sound(AudioSourceId id, const Source& source) {
  auto* chunk = static_cast<Mix_Chunk*>(source.clip->native());
  if (!chunk) return;  // a clip made elsewhere (e.g. by hand) has no samples here
  int wanted = id == kMusicSource ? kMusicChannel : -1;
  int channel = Mix_PlayChannel(wanted, chunk, source.loop ? -1 : 0);
  if (channel < 0) {
    Log::warningf("Audio: no free channel for {}: {}", source.clip->name(), Mix_GetError());
    return;
  }
  // A source that took the channel of another one silences that one's entry.
  std::erase_if(channels_, [&](auto& kv) { return kv.second == channel; });
  channels_[id] = channel;
  Mix_Volume(channel, mixer_volume(source.volume));
}

void SdlAudioDevice::stop_sound(AudioSourceId id) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void SdlAudioDevice::volume_changed(AudioSourceId id, float volume) {
  if (int ch = channel_of(id); ch >= 0) Mix_Volume(ch, mixer_volume(volume));
}

}  // namespace engine
