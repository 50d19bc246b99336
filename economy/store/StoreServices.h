#pragma once

#include <functional>
#include <utility>

namespace engine {
class RectTransform;
}
class StoreDiamondPopup;

// What the store asks of the layers above it; app/ plugs the answers in (app::ConnectGameLayers).
// Nothing plugged in: no event world has a store section. Event worlds are named by their TypeGameEvent value
// (0 WorldOfRaptors, 1 BugsWorld, 2 Ocean, 3 Avian).
class StoreServices {
 public:
  struct Answers {
    // The world's amber section, made under the store's list when the world shows one now (its event runs, its
    // planet was opened, it earns amber and its first creatures are not all bought), its container set up for
    // the popup; null otherwise.
    std::function<engine::RectTransform*(int world, engine::RectTransform& content, StoreDiamondPopup& popup)>
        CreateEventSection;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }
  static engine::RectTransform* CreateEventSection(int world, engine::RectTransform& content,
                                                   StoreDiamondPopup& popup) {
    return answers.CreateEventSection ? answers.CreateEventSection(world, content, popup) : nullptr;
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
