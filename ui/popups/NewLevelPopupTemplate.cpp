// The planet-level popup's window: the level-up part (planet, level, bonus before and after, the card preview
// with its share button, OK) and the share part (the big card, share and back).
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/popups/NewLevelPopup.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using engine::Vector2;

// Makes a named child stretched over the whole window. Two parts made this way cover each other,
// so only one should be active at a time.
engine::RectTransform* Part(const char* name, engine::RectTransform& window) {
  auto* rect = engine::RectTransform::create(name, window.transform());
  rect->stretch();
  return rect;
}

// Returns the picture's object rather than its image, because the popup keeps its currency marks
// as object handles.
engine::Handle<engine::GameObject> Mark(engine::RectTransform& parent, const char* name, Vector2 at, const char* art) {
  return PopupTemplates::AddPicture(parent, name, at, {64, 64}, art)->game_object()->handle();
}

}  // namespace

// Builds both parts under the same window and stores in the popup the handles it needs later.
// Several labels share the object name "Text", so the stored handles, not the names, tell them
// apart.
void NewLevelPopup::BuildTemplate(NewLevelPopup& popup, engine::RectTransform& window) {
  engine::Handle<NewLevelPopup> self(&popup);
  // Turns a member function into a button callback. The callback captures a handle and tests it at
  // each press, so a press after the popup is gone does nothing.
  const auto press = [self](void (NewLevelPopup::*action)()) {
    return [self, action] {
      if (self) (self.get()->*action)();
    };
  };

  auto* levelUp = Part("LevelUp", window);
  popup.levelUpContainer =
      engine::Handle<engine::CanvasGroup>(levelUp->game_object()->add_component<engine::CanvasGroup>());
  PopupTemplates::AddText(*levelUp, "newLevelTitle", {0, 420}, {740, 100}, 52);
  PopupTemplates::AddPicture(*levelUp, "Rays", {0, 220}, {380, 380}, "ui/popup/rays");
  popup.planetImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*levelUp, "Planet", {0, 220}, {250, 250}));
  popup.planetNameText =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {0, 60}, {700, 70}, 44));
  popup.textlevel =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {0, -15}, {700, 80}, 60));
  // The bonus row reads from left to right: the old value at x -150, the sign at 0, the new value
  // at 150 and the currency mark at 290.
  popup.textPercentBefore =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {-150, -100}, {200, 70}, 50));
  // The sign's text is fixed here, so no handle to it is kept.
  PopupTemplates::AddPlainText(*levelUp, "Text", {0, -100}, {100, 70}, 50)->set_text(">");
  popup.textPercentAfter =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {150, -100}, {200, 70}, 54));
  popup.textPercentAfter->color = {0.1f, 0.6f, 0.2f, 1};
  // Both marks take the same spot. Whatever picks the currency has to leave just one of them
  // active, or they are drawn over each other.
  popup.coinRewardObject = Mark(*levelUp, "CoinMark", {290, -100}, "ui/currency/coin");
  popup.diamondRewardObject = Mark(*levelUp, "DiamondMark", {290, -100}, "ui/currency/diamond");
  popup.textDescription =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {0, -195}, {720, 110}, 34));
  popup.textDescription->wrap = true;
  popup.smallSharePreview =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*levelUp, "SmallCard", {-300, -330}, {130, 130}));
  auto* share =
      PopupTemplates::AddButton(*levelUp, "planet_level_share", {-70, -330}, press(&NewLevelPopup::PressShare));
  // AddButton receives the translation key; the object then gets a short name that does not depend
  // on that key.
  share->game_object()->set_name("Share");
  popup.shareButton = share->game_object()->handle();
  auto* ok = PopupTemplates::AddButton(*levelUp, "ok", {230, -330}, press(&NewLevelPopup::PressOkButton));
  ok->game_object()->set_name("Ok");
  popup.okButton = engine::Handle<engine::Button>(ok);

  auto* shareInto = Part("SharePart", window);
  popup.shareIntoContainer =
      engine::Handle<engine::CanvasGroup>(shareInto->game_object()->add_component<engine::CanvasGroup>());
  popup.bigSharePreview =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*shareInto, "BigCard", {0, 120}, {560, 560}));
  PopupTemplates::AddButton(*shareInto, "planet_level_share_confirm", {-170, -330},
                            press(&NewLevelPopup::PressConfirmShare))
      ->game_object()
      ->set_name("ConfirmShare");
  // The same overlapping pair for the share part. It sits 90 units above the confirm button: y
  // -240 against -330, both at x -170.
  popup.coinRewardObjectConfirm = Mark(*shareInto, "CoinMark", {-170, -240}, "ui/currency/coin");
  popup.diamondRewardObjectConfirm = Mark(*shareInto, "DiamondMark", {-170, -240}, "ui/currency/diamond");
  PopupTemplates::AddButton(*shareInto, "planet_level_share_back", {170, -330},
                            press(&NewLevelPopup::PressCloseShareWindow), PopupTemplates::NoButtonArt)
      ->game_object()
      ->set_name("Back");
  // The window starts on the level-up part. The share part was created later and fills the same
  // area, so left active it would lie over the level-up part.
  shareInto->game_object()->set_active(false);
}
