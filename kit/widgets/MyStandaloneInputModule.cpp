/*
 * Asks the event system anew on every call and stores nothing itself.
 */
#include "kit/widgets/MyStandaloneInputModule.h"

#include "engine/input/EventSystem.h"

engine::GameObject* MyStandaloneInputModule::CurrentPressedObject() const {
  return engine::EventSystem::instance().current_pressed().get();
}
