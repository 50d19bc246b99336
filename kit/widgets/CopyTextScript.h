/*
 * Ties two text components together: the words go from the first to the second, while the colour
 * is read and set on the second alone.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

// Keeps a second text (an outline or shadow copy) saying what the first says.
class CopyTextScript : public engine::Component {
  ENGINE_COMPONENT(CopyTextScript, "GuiScripts.CopyTextScript")

 public:
  engine::Handle<engine::Text> mytext;
  engine::Handle<engine::Text> CopyToText;

  void SetText(const std::string& value);
  std::string GetNowText() const { return mytext ? mytext->text : std::string(); }
  engine::Color color() const { return CopyToText ? CopyToText->color : engine::Color::white(); }
  void set_color(engine::Color value) {
    if (CopyToText) CopyToText->color = value;
  }

  void late_update() override;

 private:
  // What late_update last copied; SetText does not touch it, so a new text set there is copied
  // once more.
  std::string lastValue;
};
