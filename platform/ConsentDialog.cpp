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
#include "platform/OverlayCanvas.h"

namespace platform {

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<ConsentDialog> open;

}  // namespace

ConsentDialog* ConsentDialog::Open(Options options) {
  // Nothing behind the question can be pressed meanwhile.
  auto* root = OpenOverlayCanvas(ObjectName, SortingOrder, {0.02f, 0.03f, 0.08f, 0.85f});
  auto* panel = engine::RectTransform::create("Panel", root->transform());
  panel->set_size({920, 1000});
  panel->game_object()->add_component<engine::ui::Image>()->color = {0.16f, 0.2f, 0.36f, 1};
  AddOverlayText(panel->transform(), "Title", options.title, {0, 380}, {840, 120}, 68);
  AddOverlayText(panel->transform(), "Body", options.body, {0, 130}, {820, 360}, 44);

  auto* dialog = root->game_object()->add_component<ConsentDialog>();
  engine::Handle<ConsentDialog> self(dialog);
  AddOverlayButton(panel->transform(), "Allow", "Allow", {0, -120}, {600, 130}, {0.2f, 0.62f, 0.32f, 1})
      ->on_click.add([self] {
        if (self) self->Answer(true);
      });
  AddOverlayButton(panel->transform(), "DontAllow", "Don't allow", {0, -290}, {600, 130}, {0.42f, 0.44f, 0.52f, 1})
      ->on_click.add([self] {
        if (self) self->Answer(false);
      });
  if (!options.policyUrl.empty()) {
    const std::string url = options.policyUrl;
    auto* link = AddOverlayButton(panel->transform(), "PrivacyPolicy", "Privacy policy", {0, -430}, {500, 90},
                                  {0.16f, 0.2f, 0.36f, 1}, {0.55f, 0.75f, 1, 1});
    link->on_click.add([url] { engine::Platform::open_url(url); });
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
