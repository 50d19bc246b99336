#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// The main screen's quests button, for players of "Quests" who opened more than 6 creatures on the first planet
// and changed region once: a fill of the current quest's progress, a look for never seen, ready and the rest,
// and a badge while a done quest was not seen yet.
class QuestsButton : public engine::Component {
  ENGINE_COMPONENT(QuestsButton, "GuiScripts.Experimental.QuestsButton")

 public:
  static constexpr int OpenedCreaturesNeeded = 6;

  // The button on the main window, at the left edge; it shows itself once it becomes active.
  static QuestsButton* Build(engine::Transform& parent);

  engine::Handle<engine::ui::Image> progressFill;
  engine::Handle<engine::ui::Image> buttonImage;
  std::optional<engine::Sprite> importantSprite;
  std::optional<engine::Sprite> defaultSprite;
  std::optional<engine::Sprite> readySprite;
  engine::Handle<engine::GameObject> notificationIcon;
  engine::Handle<engine::GameObject> view;

  bool IsActive() const { return active; }

  void Initialize();
  void Refresh();
  void RefreshButtonState();
  // The button.
  void OpenQuests();

  void start() override;

 private:
  bool active = false;
  // Asks again after each region change while it does not hold.
  engine::Subscription regionsWatch;
  engine::Subscription questProgress;
};
