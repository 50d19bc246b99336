#pragma once

#include <functional>
#include <utility>

namespace engine {
class RectTransform;
}
class StoreDiamondPopup;

// What the store asks of the layers above it; app/ plugs the answers in (app::ConnectGameLayers).
// Nothing plugged in: no event world is open or has a store section. Event worlds are named by their
// TypeGameEvent value (0 WorldOfRaptors, 1 BugsWorld, 2 Ocean, 3 Avian).
class StoreServices {
 public:
  struct Answers {
    // Adds that amber to every event world whose board is open and marks its first or second offer bought.
    std::function<void(double amber, bool secondOffer)> AddAmberToOpenWorlds;
    // The world's amber section, made under the store's list when the world shows one now (its event runs, its
    // planet was opened, it earns amber and its first creatures are not all bought), its container set up for
    // the popup; null otherwise.
    std::function<engine::RectTransform*(int world, engine::RectTransform& content, StoreDiamondPopup& popup)>
        CreateEventSection;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }
  static void AddAmberToOpenWorlds(double amber, bool secondOffer) {
    if (answers.AddAmberToOpenWorlds) answers.AddAmberToOpenWorlds(amber, secondOffer);
  }
  static engine::RectTransform* CreateEventSection(int world, engine::RectTransform& content,
                                                   StoreDiamondPopup& popup) {
    return answers.CreateEventSection ? answers.CreateEventSection(world, content, popup) : nullptr;
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
