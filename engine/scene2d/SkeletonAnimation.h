#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

// Skeletal animation stand-in: named animations are flipbooks (sprites at a frame rate)
// played on numbered tracks, and bones are named offsets from the object. The highest
// track showing frames is drawn; with nothing playing, the rest sprite. No events: the
// game times its effects with delayed calls.
class SkeletonAnimation : public Renderer2D {
  ENGINE_COMPONENT(SkeletonAnimation, "Engine.SkeletonAnimation")
  ENGINE_CLONEABLE(SkeletonAnimation)

 public:
  struct Clip {
    std::vector<Sprite> frames;
    float frame_rate = 30;
    // Seconds; 0 = frames / frame_rate.
    float duration = 0;
    float length() const;
  };

  SkeletonAnimation() = default;
  SkeletonAnimation(const SkeletonAnimation&) = default;

  void add_animation(std::string name, Clip clip);
  bool has_animation(std::string_view name) const;

  // Starts `name` from its beginning on `track`; an unknown name is logged and leaves the
  // track as it was (false).
  bool set_animation(int track, std::string_view name, bool loop);
  void clear_track(int track);
  void clear_tracks();
  // "" on an empty track.
  std::string current_animation(int track) const;
  // A one-shot animation that reached its end (it stays on its last frame); false for
  // looping ones and empty tracks.
  bool is_complete(int track) const;
  float track_time(int track) const;

  // Shown when no track has frames.
  const Sprite& rest_sprite() const { return rest_sprite_; }
  void set_rest_sprite(Sprite sprite) { rest_sprite_ = std::move(sprite); }

  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  // The whole skeleton's alpha.
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }
  float time_scale = 1;

  // Bone offsets in the object's local space.
  void set_bone(std::string name, Vector2 local_offset);
  bool has_bone(std::string_view name) const;
  // The bone's world position; the object's own position for an unknown bone (logged).
  Vector3 bone_world_position(std::string_view name) const;

  // Advances every track (update() does it with the frame's scaled delta).
  void advance(float seconds);
  // The sprite drawn now; null when there is none.
  const Sprite* current_sprite() const;

  void update() override;
  void emit(DrawList& out, const Camera& camera, float inherited_alpha) const override;
  bool world_bounds(Rect& out) const override;

 private:
  struct Track {
    std::string animation;
    bool loop = false;
    float time = 0;
  };
  const Clip* clip_of(const Track& track) const;

  std::map<std::string, Clip, std::less<>> clips_;
  std::map<int, Track> tracks_;
  std::map<std::string, Vector2, std::less<>> bones_;
  Sprite rest_sprite_{};
  Color color_ = Color::white();
};

}  // namespace engine
