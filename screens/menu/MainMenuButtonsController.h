#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/menu/BaseMainMenuButtons.h"

// Makes the bottom menu from its template under its parent.
class MainMenuButtonsController : public engine::Component {
  ENGINE_COMPONENT(MainMenuButtonsController, "GuiScripts.MainMenuButtonsController")

 public:
  std::string dnaButtonsPrefab = BaseMainMenuButtons::TemplatePath;
  engine::Handle<engine::Transform> parentForMainMenuButtons;

  // Once, first thing of the GUI controller's set-up.
  void Init();
  // The whole menu takes touches exactly when value is true.
  void SetRaycastButtonsContainer(bool value);

  template <class T>
  T* GetMainMenuButtons() const {
    return mainMenuButtons ? mainMenuButtons->template as<T>() : nullptr;
  }

 private:
  engine::Handle<BaseMainMenuButtons> mainMenuButtons;
  engine::Handle<engine::CanvasGroup> buttonsContainer;
};
