#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// One side of the save comparison: when it was saved, how much of the collection it holds, its coins and diamonds.
class SaveInformation : public engine::Component {
  ENGINE_COMPONENT(SaveInformation, "GuiScripts.Popups.SaveInformation")

 public:
  engine::Handle<engine::Text> dateText;
  engine::Handle<engine::Text> collectionText;
  engine::Handle<engine::Text> moneyText;
  engine::Handle<engine::Text> diamondText;

  void Init(const std::string& date, const std::string& collectionInfo, const std::string& money,
            const std::string& diamonds);
};
