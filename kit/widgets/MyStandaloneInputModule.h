#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The scene's pointer input, as the engine's event system runs it, with one question added: what the player is
// pressing right now (an event world's portal asks it).
class MyStandaloneInputModule : public engine::Component {
  ENGINE_COMPONENT(MyStandaloneInputModule, "GuiScripts.MyStandaloneInputModule")

 public:
  // The last one made.
  static MyStandaloneInputModule* Instatce() { return instance.get(); }

  void awake() override { instance = engine::Handle<MyStandaloneInputModule>(this); }

  // The object a held touch or the held primary mouse button pressed; null when nothing is held.
  engine::GameObject* CurrentPressedObject() const;

 private:
  static inline engine::Handle<MyStandaloneInputModule> instance;
};
