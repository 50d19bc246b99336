/*
 * Decodes WAV clips into the output format and plays them through a Mixer that SDL's callback
 * draws from. create() opens the device, keeps the rate and channel count SDL granted, builds the
 * mixer and only then unpauses. load_clip() decodes to that format, start_sound() passes the
 * samples to the mixer, and fill() has the mixer write each block. SDL runs fill() on its own
 * audio thread, so the mixer is shared between that thread and the callers of the other methods.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioAssetPath.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A clip's samples in the device's format: 16-bit, interleaved in the device's channels.
struct Pcm {
  std::vector<std::int16_t> samples;
};

// Decodes a WAV file and converts it to the device's rate and channels; null (logged) when it cannot.
std::shared_ptr<Pcm> decode(const std::string& path, int channels, int rate) {
  SDL_AudioSpec from{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &from, &data, &length)) {
    Log::warningf("Audio: cannot load {}: {}", path, SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, AUDIO_S16SYS, static_cast<Uint8>(channels), rate) <
      0) {
    Log::warningf("Audio: cannot convert {}: {}", path, SDL_GetError());
    SDL_FreeWAV(data);
    return nullptr;
  }
  // SDL converts in place, and the data may grow on the way, so the buffer needs len_mult times
  // the source length.
  std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(work.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::warningf("Audio: cannot convert {}: {}", path, SDL_GetError());
    return nullptr;
  }
  // len_cvt is the size after conversion and counts only when one ran; otherwise the source length
  // still holds.
  const auto bytes = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
  auto pcm = std::make_shared<Pcm>();
  pcm->samples.resize(bytes / sizeof(std::int16_t));
  std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(std::int16_t));
  return pcm;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::create(std::string assets_root, bool paced) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::errorf("Audio: cannot start audio: {}", SDL_GetError());
    return nullptr;
  }
  // Made before the device is opened because its address goes to the callback as userdata. If a
  // later step fails, its destructor also balances SDL_InitSubSystem.
  std::unique_ptr<SdlAudioDevice> made(new SdlAudioDevice(std::move(assets_root)));
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::fill;
  want.userdata = made.get();
  SDL_AudioSpec got{};
  // SDL may change the rate and channel count but not the sample format, since fill() treats the
  // stream as 16-bit samples.
  made->device_ =
      SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (made->device_ == 0) {
    Log::errorf("Audio: cannot open the device: {}", SDL_GetError());
    return nullptr;
  }
  made->rate_ = got.freq;
  made->channels_ = got.channels;
  made->block_ = got.samples;
  // A device opens paused: its callback runs from here on, with the mixer in place.
  made->mixer_ = std::make_unique<Mixer>(got.channels, got.freq, paced);
  SDL_PauseAudioDevice(made->device_, 0);
  return made;
}

SdlAudioDevice::SdlAudioDevice(std::string assets_root) : assets_root_(std::move(assets_root)) {}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) {
    // A paced device's thread may be waiting for its next allowance; closing waits for that thread.
    if (mixer_) mixer_->end_pacing();
    // Closing here, before the members are destroyed, ends the callback while mixer_ still exists.
    SDL_CloseAudioDevice(device_);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::fill(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // One frame is a sample for each channel: in stereo that is 4 bytes, so a 4096-byte request is
  // 1024 frames.
  const auto frame_bytes = static_cast<std::size_t>(device->channels_) * sizeof(std::int16_t);
  device->mixer_->mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / frame_bytes);
}

std::shared_ptr<const AudioClip> SdlAudioDevice::load_clip(std::string_view name) {
  std::string key(name);
  // The cache holds weak pointers, so it does not keep clips alive; an expired entry is decoded
  // again and overwritten below.
  if (auto it = clips_.find(key); it != clips_.end())
    if (auto clip = it->second.lock()) return clip;
  auto path = find_audio_asset(assets_root_, name);
  if (!path) {
    Log::warningf("Audio: no clip named {}", name);
    return nullptr;
  }
  std::shared_ptr<Pcm> pcm = decode(*path, channels_, rate_);
  if (!pcm) return nullptr;
  // Samples count each channel separately: 88200 of them in stereo are 44100 frames, or 1 second
  // at 44100 Hz.
  const double frames = double(pcm->samples.size()) / channels_;
  auto clip = std::make_shared<const AudioClip>(key, frames / rate_, pcm);
  clips_[key] = clip;
  return clip;
}

void SdlAudioDevice::update(double delta_seconds) {
  AudioDeviceBase::update(delta_seconds);
  mixer_->release_finished();
}

void SdlAudioDevice::pace_output_to(double seconds) {
  // Clamped first because converting a negative double to an unsigned type is undefined; 0.5 s at
  // 44100 Hz becomes 22050 frames.
  mixer_->pace(static_cast<std::uint64_t>(std::max(0.0, seconds) * rate_), static_cast<std::size_t>(block_));
}

void SdlAudioDevice::start_sound(AudioSourceId id, const Source& source) {
  auto* pcm = static_cast<const Pcm*>(source.clip->native());
  if (!pcm) return;  // a clip made elsewhere (e.g. by hand) has no samples here
  // The sample pointer is valid only while the clip's Pcm lives, so the clip is passed along with
  // it.
  mixer_->play(id, source.clip, pcm->samples.data(), pcm->samples.size() / static_cast<std::size_t>(channels_),
               source.loop, source.volume);
}

void SdlAudioDevice::stop_sound(AudioSourceId id) { mixer_->stop(id); }

void SdlAudioDevice::volume_changed(AudioSourceId id, float volume) { mixer_->set_volume(id, volume); }

}  // namespace engine
