/*
 * Plays sprite flipbooks on numbered tracks and shows one sprite at a time. set_animation() stores
 * a clip name with a zero time, update() moves the times on through advance(), and
 * current_sprite() turns a time into a frame for both emit() and world_bounds(). Tracks hold clip
 * names, not pointers, so a clip replaced through add_animation() takes effect on tracks already
 * playing it.
 */
#include "engine/scene2d/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/WorldQuad.h"

namespace engine {

float SkeletonAnimation::Clip::length() const {
  if (duration > 0) return duration;
  return frame_rate > 0 ? static_cast<float>(frames.size()) / frame_rate : 0;
}

void SkeletonAnimation::add_animation(std::string name, Clip clip) { clips_[std::move(name)] = std::move(clip); }

bool SkeletonAnimation::has_animation(std::string_view name) const { return clips_.find(name) != clips_.end(); }

bool SkeletonAnimation::set_animation(int track, std::string_view name, bool loop) {
  if (!has_animation(name)) {
    Log::errorf("Skeleton {}: no animation \"{}\"", game_object()->name(), name);
    return false;
  }
  // Replaces the whole track, so asking for the clip that is already playing restarts it from 0.
  tracks_[track] = Track{std::string(name), loop, 0};
  return true;
}

void SkeletonAnimation::clear_track(int track) { tracks_.erase(track); }

void SkeletonAnimation::clear_tracks() { tracks_.clear(); }

std::string SkeletonAnimation::current_animation(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? std::string() : it->second.animation;
}

bool SkeletonAnimation::is_complete(int track) const {
  auto it = tracks_.find(track);
  if (it == tracks_.end() || it->second.loop) return false;
  const Clip* clip = clip_of(it->second);
  // advance() stops a one-shot at exactly length(), so >= is what lets it count as finished.
  return !clip || it->second.time >= clip->length();
}

float SkeletonAnimation::track_time(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? 0.f : it->second.time;
}

void SkeletonAnimation::set_bone(std::string name, Vector2 local_offset) { bones_[std::move(name)] = local_offset; }

bool SkeletonAnimation::has_bone(std::string_view name) const { return bones_.find(name) != bones_.end(); }

Vector3 SkeletonAnimation::bone_world_position(std::string_view name) const {
  auto it = bones_.find(name);
  if (it == bones_.end()) {
    Log::warningf("Skeleton {}: no bone \"{}\"", game_object()->name(), name);
    return transform()->position();
  }
  return transform()->transform_point(it->second);
}

const SkeletonAnimation::Clip* SkeletonAnimation::clip_of(const Track& track) const {
  auto it = clips_.find(track.animation);
  return it == clips_.end() ? nullptr : &it->second;
}

void SkeletonAnimation::advance(float seconds) {
  // Time only runs forward: a zero or negative time_scale freezes the tracks.
  if (seconds <= 0) return;
  for (auto& [index, track] : tracks_) {
    const Clip* clip = clip_of(track);
    float length = clip ? clip->length() : 0;
    track.time += seconds;
    // Wrapping keeps the remainder: at length 0.5, a time of 0.45 plus 0.1 becomes 0.05. The
    // length test keeps fmod from dividing by zero, which would give NaN.
    if (track.loop && length > 0)
      track.time = std::fmod(track.time, length);
    else if (!track.loop && track.time > length)
      track.time = length;
  }
}

const Sprite* SkeletonAnimation::current_sprite() const {
  // The map is ordered by track number, so walking it backwards starts at the highest; a track
  // without frames lets the next one down show.
  for (auto it = tracks_.rbegin(); it != tracks_.rend(); ++it) {
    const Clip* clip = clip_of(it->second);
    if (!clip || clip->frames.empty()) continue;
    int n = static_cast<int>(clip->frames.size());
    int frame = static_cast<int>(std::floor(it->second.time * clip->frame_rate));
    // The clamp holds the last frame: 10 frames at 10 per second reach time 1.0, which gives index
    // 10 and is pulled back to 9.
    return &clip->frames[std::clamp(frame, 0, n - 1)];
  }
  return rest_sprite_.texture.valid() ? &rest_sprite_ : nullptr;
}

void SkeletonAnimation::update() { advance(Time::delta_time() * time_scale); }

void SkeletonAnimation::emit(DrawList& out, const Camera& camera, float inherited_alpha) const {
  if (const Sprite* s = current_sprite())
    world_quad::emit_sprite(out, camera, *transform(), *s, color_.with_alpha(color_.a * inherited_alpha), false, false);
}

bool SkeletonAnimation::world_bounds(Rect& out) const {
  const Sprite* s = current_sprite();
  if (!s) return false;
  out = world_quad::bounds(*s, *transform(), false, false);
  return true;
}

}  // namespace engine
