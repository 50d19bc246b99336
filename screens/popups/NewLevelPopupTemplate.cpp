// The planet-level popup's window: the level-up page (planet, level, bonus before and after, the share button
// with the card's preview, OK) and the share page (the big card, share with its reward, back).
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "kit/popups/PopupTemplates.h"
#include "screens/popups/NewLevelPopup.h"

namespace {

using engine::Vector2;

// Position of the share button. The OK button borrows only its y, which keeps the two on one row.
constexpr Vector2 kShareAt{170, -380};

// Returns the game object and not the image, because Refresh only switches these marks on and off.
engine::Handle<engine::GameObject> Mark(engine::RectTransform& parent, const char* name, Vector2 at, const char* art) {
  return PopupTemplates::AddPicture(parent, name, at, {64, 64}, art)->game_object()->handle();
}

}  // namespace

void NewLevelPopup::BuildTemplate(NewLevelPopup& popup, engine::RectTransform& window) {
  // The callbacks hold a handle and not the reference, so a press after the popup is destroyed is
  // ignored.
  engine::Handle<NewLevelPopup> self(&popup);
  // Build must run before the rest: it returns the level-up page, and the share page used at the
  // end of this function is also reached through the share part.
  engine::RectTransform* levelUp = &popup.share.Build(popup, window, kShareAt, [self] {
    if (self) self->PressConfirmShare();
  });
  PopupTemplates::AddText(*levelUp, "newLevelTitle", {0, 420}, {740, 100}, 52);
  PopupTemplates::AddPicture(*levelUp, "Rays", {0, 220}, {380, 380}, "ui/popup/rays");
  popup.planetImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*levelUp, "Planet", {0, 220}, {250, 250}));
  // Several widgets on this page carry the same name "Text", so code has to reach them through the
  // popup's handles and not by name.
  popup.planetNameText =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {0, 60}, {700, 70}, 44));
  popup.textlevel =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {0, -15}, {700, 80}, 60));
  popup.textPercentBefore =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {-150, -100}, {200, 70}, 50));
  // The arrow never changes, so no handle is kept. It stands midway between the two percentages at
  // -150 and 150.
  PopupTemplates::AddPlainText(*levelUp, "Text", {0, -100}, {100, 70}, 50)->set_text(">");
  popup.textPercentAfter =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {150, -100}, {200, 70}, 54));
  popup.textPercentAfter->color = {0.1f, 0.6f, 0.2f, 1};
  // Coin and diamond marks lie on the same spot; Refresh shows the coin and hides the diamond, so
  // they don't cover each other.
  popup.coinRewardObject = Mark(*levelUp, "CoinMark", {290, -100}, "ui/currency/coin");
  popup.diamondRewardObject = Mark(*levelUp, "DiamondMark", {290, -100}, "ui/currency/diamond");
  popup.textDescription =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*levelUp, "Text", {0, -195}, {720, 110}, 34));
  popup.textDescription->wrap = true;
  auto* ok = PopupTemplates::AddButton(*levelUp, "ok", {0, kShareAt.y}, [self] {
    if (self) self->PressOkButton();
  });
  ok->game_object()->set_name("Ok");
  // The share part needs this handle too, since the OK button belongs to the page it fades.
  popup.share.okButton = engine::Handle<engine::Button>(ok);

  // The share page pays what the level-up page's mark shows.
  auto* sharePage = popup.share.sharePart->game_object()->get_component<engine::RectTransform>();
  // The height is measured up from the window's bottom edge: for the registered height of 1000 it
  // is -500 + 190 = -310. A taller window would keep the mark at the same distance from the
  // bottom.
  const Vector2 confirmMark{190, -window.size().y / 2 + 190};
  popup.coinRewardObjectConfirm = Mark(*sharePage, "CoinMark", confirmMark, "ui/currency/coin");
  popup.diamondRewardObjectConfirm = Mark(*sharePage, "DiamondMark", confirmMark, "ui/currency/diamond");
}

void NewLevelPopup::RegisterTemplate() {
  // The template is registered once; later calls return here.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NewLevelPopup>(TemplatePath, {800, 1000}, &BuildTemplate);
}
