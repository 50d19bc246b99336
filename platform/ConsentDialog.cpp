#include "platform/ConsentDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PathLines.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"
#include "platform/OverlayCanvas.h"

namespace platform {

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<ConsentDialog> open;

// The link reads as one: the blue of the game's addresses, on no box.
constexpr engine::Color kLinkColor{0.16f, 0.36f, 0.72f, 1};

}  // namespace

ConsentDialog* ConsentDialog::Open(Options options) {
  // Nothing behind the question can be pressed meanwhile. It is drawn as the game's own popups are: their panel,
  // ink and buttons.
  auto* root = OpenOverlayCanvas(ObjectName, SortingOrder, {0.02f, 0.03f, 0.08f, 0.85f});
  auto* panel = engine::RectTransform::create("Panel", root->transform());
  panel->set_size({920, 1240});
  auto* frame = panel->game_object()->add_component<engine::ui::Image>();
  frame->sprite = ArtList::GetSprite(PopupTemplates::PanelArt);
  frame->type = engine::ui::Image::Type::Sliced;
  AddOverlayText(panel->transform(), "Title", options.title, {0, 480}, {780, 120}, 64)->color =
      PopupTemplates::InkColor;
  AddOverlayText(panel->transform(), "Body", options.body, {0, 250}, {780, 300}, 44)->color = PopupTemplates::InkColor;

  auto* dialog = root->game_object()->add_component<ConsentDialog>();
  engine::Handle<ConsentDialog> self(dialog);
  PlainWidgets::Button(
      *panel, "Allow", "Allow", {0, 0}, {560, 130}, PopupTemplates::ButtonArt,
      [self] {
        if (self) self->Answer(true);
      },
      52);
  PlainWidgets::Button(
      *panel, "DontAllow", "Don't allow", {0, -160}, {560, 130}, PopupTemplates::NoButtonArt,
      [self] {
        if (self) self->Answer(false);
      },
      52);
  if (!options.policyUrl.empty()) {
    const std::string url = options.policyUrl;
    auto* link = AddOverlayButton(panel->transform(), "PrivacyPolicy", "Privacy policy", {0, -290}, {500, 90},
                                  {1, 1, 1, 0}, kLinkColor);
    // No browser may open (none on the machine): the line under the link says what happened and shows the address.
    engine::Text* status = AddOverlayText(panel->transform(), "Status", "", {0, -440}, {800, 220}, 34);
    status->color = PopupTemplates::InkColor;
    dialog->statusLine = engine::Handle<engine::Text>(status);
    link->on_click.add([self, url] {
      const bool opened = engine::Platform::open_url(url);
      if (self && self->statusLine)
        self->statusLine->set_text(Localizator::Translate(opened ? "linkOpening" : "linkNotOpened") + "\n" +
                                   PathLines::Wrap(url, 40));
    });
  }
  dialog->options = std::move(options);
  open = self;
  return dialog;
}

bool ConsentDialog::IsOpen() { return static_cast<bool>(open); }

ConsentDialog* ConsentDialog::Current() { return open.get(); }

void ConsentDialog::Answer(bool allowed) {
  if (answered) return;
  answered = true;
  if (open.get() == this) open = {};
  engine::Object::destroy(game_object());
  if (options.onAnswer) options.onAnswer(allowed);
}

void ConsentDialog::on_destroy() {
  if (open.get() == this) open = {};
}

}  // namespace platform
