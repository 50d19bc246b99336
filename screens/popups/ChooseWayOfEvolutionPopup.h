#pragma once

#include <cstdint>

#include "core/data/TypeRace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"
#include "kit/widgets/ButtonWithTextState.h"

// The choice of the way of evolution: the next creature in two races side by side. A tap on one picks it; the
// confirmation takes touches only once a race is picked. When it has closed, the art of the race not chosen is
// let go.
class ChooseWayOfEvolutionPopup : public BasePopup {
  ENGINE_COMPONENT(ChooseWayOfEvolutionPopup, "GuiScripts.Popups.ChooseWayOfEvolutionPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/ChooseWayOfEvolutionPopup";
  static constexpr float SpritesFadeSeconds = 0.3f;
  static void RegisterTemplate();

  engine::Handle<ButtonWithTextState> chooseButton0;
  engine::Handle<ButtonWithTextState> chooseButton1;
  engine::Handle<engine::GameObject> okButton;
  engine::Handle<engine::CanvasGroup> okButtonCanvasGroup;
  engine::Handle<engine::ui::Image> raceImage1;
  engine::Handle<engine::ui::Image> raceImage2;
  engine::Handle<engine::Text> raceText1;
  engine::Handle<engine::Text> raceText2;

  void SetRaces(TypeRace first, TypeRace second, int32_t idCreature);
  // Bound to the two race buttons (0 and 1); -1 picks nothing.
  void Choose(int idWay);
  void SetSprites();
  TypeRace GetResult() const { return idOfChoosing != 0 ? race2 : race1; }
  int GetIdOfChoosing() const { return idOfChoosing; }
  TypeRace Race1() const { return race1; }
  TypeRace Race2() const { return race2; }
  int32_t GetActualIdCreature() const { return actualIdCreature; }
  bool CanConfirm() const { return idOfChoosing == 0 || idOfChoosing == 1; }

  void OnCloseWindowComplete() override;
  void on_destroy() override;

 protected:
  void Initializing() override { Choose(-1); }
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 private:
  int idOfChoosing = -1;
  TypeRace race1 = TypeRace::Simple;
  TypeRace race2 = TypeRace::Hybrids;
  int32_t actualIdCreature = 0;
  bool filled = false;
  engine::Tween fade1;
  engine::Tween fade2;
};
