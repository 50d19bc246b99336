/*
 * Lets the player pick or delete a saved game and tells the asker the outcome once. Open registers
 * the template, opens the popup and hands the list and the answer to Fill; the buttons then lead
 * to Choose, Delete or the closing path. Choosing and closing both end in Reply, which empties the
 * stored answer before calling it, so a later ending stays silent. A row's number is its index in
 * `games`, so Refresh must follow each change of that list.
 */
#include "platform/SavedGamesSelectPopup.h"

#include <fmt/format.h>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/Localizator.h"
#include "kit/helpers/FormatText.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "platform/GamesServicesStandIn.h"

namespace platform {

namespace {

constexpr const char* kSlot = "ui/buttons/blue";
constexpr const char* kDelete = "ui/buttons/red";

// Gives the same pointer back, so a widget can be coloured inside the expression that makes it.
engine::Text* Ink(engine::Text* text) {
  text->color = PopupTemplates::InkColor;
  return text;
}

// Empty for a time of 0 or less, and Refresh then shows the name alone. tm counts years from 1900
// and months from 0: 124 and 0 print as "2024-01".
std::string LocalTimeText(double seconds) {
  if (seconds <= 0) return {};
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min);
}

// What the player reads for a slot: "Saved game 1" for "GPG_Data", "Saved game N+1" for "GPG_Data_N"; a name the
// game did not make keeps its place in the list as its number.
std::string SlotName(const std::string& filename, int position) {
  constexpr std::string_view base = "GPG_Data";
  int number = position + 1;
  // "GPG_Data_4" reads as game 5. The base has 8 characters and the whole name must stay under 16,
  // which leaves at most 6 digits after the underscore, so stoi cannot overflow. "GPG_Data_"
  // without digits falls back to the list position: the third row shows 3.
  if (filename == base) {
    number = 1;
  } else if (filename.size() > base.size() + 1 && filename.starts_with(base) && filename[base.size()] == '_' &&
             filename.find_first_not_of("0123456789", base.size() + 1) == std::string::npos &&
             filename.size() < base.size() + 8) {  // a number an int holds
    number = std::stoi(filename.substr(base.size() + 1)) + 1;
  }
  return FormatText(Localizator::Translate("cloudSavedGameName"), {std::to_string(number)});
}

}  // namespace

void SavedGamesSelectPopup::RegisterTemplate() {
  // Open comes through here each time, so only the first call registers.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<SavedGamesSelectPopup>(
      TemplatePath, {900, 860}, [](SavedGamesSelectPopup& popup, engine::RectTransform& window) {
        // The button callbacks hold a handle, not the reference, so a press after the popup is
        // gone finds it empty and does nothing.
        engine::Handle<SavedGamesSelectPopup> self(&popup);
        popup.titleText =
            engine::Handle<engine::Text>(Ink(PlainWidgets::Text(window, "Title", "", {0, 330}, {840, 120}, 52)));
        popup.emptyText =
            engine::Handle<engine::Text>(Ink(PlainWidgets::Text(window, "Empty", "", {0, 60}, {840, 200}, 40)));
        // Every row is built once with the template; Refresh later only shows, hides and fills
        // them.
        for (int i = 0; i < MaxSlots; ++i) {
          // Row centres step down by 220: 170, then -50. With rows 180 high that leaves a gap of
          // 40.
          const float y = 170.f - 220.f * i;
          auto* slot =
              PlainWidgets::Button(window, fmt::format("Slot{}", i), "", {-60, y}, {680, 180}, kSlot, [self, i] {
                if (self) self->Choose(i);
              });
          popup.slotButtons[i] = slot->game_object()->handle();
          popup.slotTexts[i] = engine::Handle<engine::Text>(
              PlainWidgets::Text(*PlainWidgets::RectOf(*slot), "Text", "", {0, 0}, {660, 170}, 38));
          auto* cross = PlainWidgets::Button(
              window, fmt::format("Delete{}", i), "X", {350, y}, {120, 120}, kDelete,
              [self, i] {
                if (self) self->Delete(i);
              },
              56);
          popup.deleteButtons[i] = cross->game_object()->handle();
        }
        PopupTemplates::AddButton(window, "close", {0, -330},
                                  [self] {
                                    if (self) self->PressNo();
                                  })
            ->game_object()
            ->set_name("Close");
      });
}

bool SavedGamesSelectPopup::Open(const std::string& title, std::vector<cloud::SavedGame> games, bool allowDelete,
                                 Answer answer) {
  IPopupController* popups = PopupSystem::Instance();
  // On false the answer has not been called and will not be, so the caller must tell the asker
  // itself.
  if (!popups) return false;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<SavedGamesSelectPopup>();
  if (!popup) return false;
  popup->Fill(title, std::move(games), allowDelete, std::move(answer));
  return true;
}

void SavedGamesSelectPopup::Fill(const std::string& title, std::vector<cloud::SavedGame> list, bool deleting,
                                 Answer done) {
  // Only the first MaxSlots games are kept, so the order of the given list decides which ones the
  // player sees.
  if (list.size() > static_cast<size_t>(MaxSlots)) list.resize(MaxSlots);
  games = std::move(list);
  allowDelete = deleting;
  answer = std::move(done);
  if (titleText) titleText->text = title;
  // Comes last, as it reads the list and allowDelete set above.
  Refresh();
}

void SavedGamesSelectPopup::Refresh() {
  if (emptyText) {
    emptyText->text = Localizator::Translate("cloudNoSavedGames");
    emptyText->game_object()->set_active(games.empty());
  }
  for (int i = 0; i < MaxSlots; ++i) {
    // Rows past the end of the list are hidden, so after a deletion the last row vanishes and the
    // ones below the deleted game move up.
    const bool shown = static_cast<size_t>(i) < games.size();
    if (slotButtons[i]) slotButtons[i]->set_active(shown);
    if (deleteButtons[i]) deleteButtons[i]->set_active(shown && allowDelete);
    if (shown && slotTexts[i]) {
      const cloud::SavedGame& game = games[static_cast<size_t>(i)];
      std::string when = LocalTimeText(game.LastModified);
      const std::string name = SlotName(game.Filename, i);
      slotTexts[i]->text = when.empty() ? name : name + "\n" + when;
    }
  }
}

void SavedGamesSelectPopup::Choose(int slot) {
  // An empty answer means the asker has already been told, so a second press does nothing.
  if (slot < 0 || static_cast<size_t>(slot) >= games.size() || !answer) return;
  cloud::SavedGame game = games[static_cast<size_t>(slot)];
  // Before Close: if closing disposes of the popup, Disposing finds the answer gone and does not
  // report Closed after Selected.
  Reply(cloud::SelectionStatus::Selected, std::move(game));
  Close();
}

void SavedGamesSelectPopup::Delete(int slot) {
  if (!allowDelete || slot < 0 || static_cast<size_t>(slot) >= games.size()) return;
  // A copy, because the erase below destroys the entry that the deletion still needs.
  cloud::SavedGame game = games[static_cast<size_t>(slot)];
  games.erase(games.begin() + slot);
  Refresh();
  // The row is gone before the result is known, and a failure is only logged without bringing it
  // back. The callback captures nothing, so it does not depend on the popup still being there.
  GamesServicesStandIn::instance().DeleteSavedGame(game, [](cloud::Status status) {
    if (status != cloud::Status::Success)
      engine::Log::warningf("SAVES: the saved game could not be deleted: {}", cloud::StatusName(status));
  });
}

// Closing by the button answers here; Disposing then finds nothing left to send.
void SavedGamesSelectPopup::OnPressNo() { Reply(cloud::SelectionStatus::Closed, {}); }

void SavedGamesSelectPopup::Disposing() {
  // Gone without a choice (closed with everything else): the asker still hears of it once.
  Reply(cloud::SelectionStatus::Closed, {});
}

void SavedGamesSelectPopup::Reply(cloud::SelectionStatus status, cloud::SavedGame game) {
  if (!answer) return;
  // Moved to a local and cleared first, so an answer that leads back into Reply returns at the
  // check above. No member is touched after the call.
  Answer done = std::exchange(answer, nullptr);
  done(status, std::move(game));
}

}  // namespace platform
