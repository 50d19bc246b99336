/*
 * Builds the share sheet in code on its own overlay canvas and sees it through to one answer. Open
 * lays out the panel, puts the component on the canvas's root and stores it in the file's one
 * handle, which IsOpen and Current read. Both buttons, the scripted timer in update and a second
 * Open all end in Answer, which removes the sheet and then calls onAnswer.
 */
#include "platform/ShareDialog.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "platform/OverlayCanvas.h"

namespace platform {

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<ShareDialog> open;

// Links have no blanks to wrap at: long words are broken so the text stays on the sheet.
std::string Breakable(const std::string& text, std::size_t longest) {
  // Counts the characters since the last blank or line break and starts a new line before one too
  // many: with a limit of 44, a run of 100 comes out as 44, 44 and 12.
  std::string out;
  std::size_t run = 0;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      run = 0;
    } else if (++run > longest) {
      out += '\n';
      run = 1;
    }
    out += c;
  }
  return out;
}

}  // namespace

ShareDialog* ShareDialog::Open(Options options) {
  // A second share closes the first as the device's sheet does: it answers Cancel.
  if (open) open->Answer(ShareResultCode::Cancel);
  auto* root = OpenOverlayCanvas(ObjectName, SortingOrder, {0.02f, 0.03f, 0.08f, 0.7f});
  auto* panel = engine::RectTransform::create("Panel", root->transform());
  panel->set_size({940, 1240});
  panel->game_object()->add_component<engine::ui::Image>()->color = {0.14f, 0.16f, 0.22f, 1};
  AddOverlayText(panel->transform(), "Header", "Share", {0, 550}, {860, 90}, 56);
  if (options.picture) {
    auto* picture = engine::RectTransform::create("Picture", panel->transform());
    picture->set_size({480, 480});
    picture->set_anchored_position({0, 230});
    auto* raw = picture->game_object()->add_component<engine::RawImage>();
    raw->texture = options.picture;
    raw->raycast_target = false;
  } else {
    AddOverlayText(panel->transform(), "File", options.fileLine, {0, 230}, {860, 300}, 38);
  }
  AddOverlayText(panel->transform(), "Subject", options.subject, {0, -60}, {860, 80}, 46);
  AddOverlayText(panel->transform(), "Text", Breakable(options.text, 44), {0, -230}, {860, 260}, 32);

  auto* dialog = root->game_object()->add_component<ShareDialog>();
  // The buttons hold a handle, not the raw pointer, so a tap after the dialog is gone does
  // nothing.
  engine::Handle<ShareDialog> self(dialog);
  AddOverlayButton(panel->transform(), "Cancel", "Cancel", {-220, -480}, {380, 130}, {0.42f, 0.44f, 0.52f, 1})
      ->on_click.add([self] {
        if (self) self->Answer(ShareResultCode::Cancel);
      });
  AddOverlayButton(panel->transform(), "Share", "Share", {220, -480}, {380, 130}, {0.15f, 0.55f, 0.95f, 1})
      ->on_click.add([self] {
        if (self) self->Answer(ShareResultCode::Success);
      });
  // Moved only now, because the picture and texts above are still read from the parameter.
  dialog->options = std::move(options);
  open = self;
  return dialog;
}

bool ShareDialog::IsOpen() { return static_cast<bool>(open); }

ShareDialog* ShareDialog::Current() { return open.get(); }

void ShareDialog::AnswerAfter(ShareResultCode result, double seconds) {
  // A second call replaces both the result and the time; with zero seconds the answer comes at the
  // next update.
  scripted = result;
  answerAt = engine::Time::realtime_since_startup() + seconds;
}

void ShareDialog::update() {
  if (scripted && engine::Time::realtime_since_startup() >= answerAt) Answer(*scripted);
}

void ShareDialog::Answer(ShareResultCode result) {
  // A tap and a due script can both get here; only the first one counts.
  if (answered) return;
  answered = true;
  // Gone before the answer runs, so what it opens is not under the sheet.
  auto answer = std::move(options.onAnswer);
  if (open.get() == this) open = {};
  // The component sits on the canvas's root object, so this takes the whole sheet with it.
  engine::Object::destroy(game_object());
  if (answer) answer(result);
}

void ShareDialog::on_destroy() {
  // Covers a sheet destroyed without an answer: the handle is emptied and onAnswer is not called.
  if (open.get() == this) open = {};
}

}  // namespace platform
