#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneLoadOperation.h"

namespace engine {

class GameObject;

// Scenes by name. A builder makes the scene's objects; they all wake (created,
// enabled) before any of them starts. Loads switch at the end of the frame.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void register_scene(std::string name, Builder builder);
  static bool has_scene(std::string_view name);

  // The switch happens at the end of this frame; the caller's code runs on.
  static void load_scene(std::string_view name);
  static std::shared_ptr<SceneLoadOperation> load_scene_async(std::string_view name);
  // Builds the scene at once (start-up and tests); false if it is not registered.
  static bool load_scene_now(std::string_view name);

  static const std::string& active_scene_name();
  static void dont_destroy_on_load(GameObject* object);

  // Raised with the scene's name after its objects are woken.
  static Event<const std::string&>& scene_loaded();

  // Called by the frame loop at the end of each frame.
  static void process_pending();
  static bool has_pending();

  // Forgets pending loads (teardown) and, with registrations, every scene.
  static void reset(bool forget_registrations);

 private:
  static void switch_to(const std::string& name);
};

}  // namespace engine
