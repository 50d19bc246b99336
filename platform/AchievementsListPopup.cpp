/*
 * Builds the achievements popup in code and shows the catalogue through a fixed set of row
 * widgets. Open registers the template, opens the popup and gives Fill the rows that RowsOf made
 * from the catalogue and the platform's entries. Fill, Turn and MarkDoneWhereOpen change the rows
 * or the page and then call Refresh, which writes the current page into the widgets.
 */
#include "platform/AchievementsListPopup.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "goals/achievements/AchievementDataBase.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace platform {

namespace {

constexpr float kFirstRowY = 500;
constexpr float kRowStep = 185;

engine::Text* LeftInk(engine::Text* text) {
  text->color = PopupTemplates::InkColor;
  text->alignment = engine::TextAlign::Left;
  return text;
}

}  // namespace

void AchievementsListPopup::RegisterTemplate() {
  // Open calls this every time; once the template is there, nothing is built again.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<AchievementsListPopup>(
      TemplatePath, {980, 1560}, [](AchievementsListPopup& popup, engine::RectTransform& window) {
        // The page buttons keep a handle and test it, so a press that comes after the popup is
        // gone does nothing.
        engine::Handle<AchievementsListPopup> self(&popup);
        PopupTemplates::AddText(window, "achievementsTitle", {0, 680}, {800, 110}, 60);
        for (int i = 0; i < RowsPerPage; ++i) {
          auto* row = engine::RectTransform::create(fmt::format("Row{}", i), window.transform());
          row->set_size({900, 170});
          // With a step of 185 and a height of 170, rows stand 15 apart. The first is at 500 and
          // the sixth at 500 - 5 x 185 = -425, which leaves room for the page line at -640.
          row->set_anchored_position({0, kFirstRowY - kRowStep * static_cast<float>(i)});
          popup.rowObjects[i] = row->game_object()->handle();
          popup.icons[i] = engine::Handle<engine::ui::Image>(
              PopupTemplates::AddPicture(*row, "Icon", {-370, 0}, {130, 130}));
          popup.names[i] = engine::Handle<engine::Text>(
              LeftInk(PopupTemplates::AddPlainText(*row, "Name", {60, 35}, {600, 70}, 44)));
          popup.descriptions[i] = engine::Handle<engine::Text>(
              LeftInk(PopupTemplates::AddPlainText(*row, "Description", {60, -35}, {600, 70}, 30)));
          popup.doneMarks[i] =
              PopupTemplates::AddPicture(*row, "Done", {390, 0}, {90, 90}, "ui/icons/check")->game_object()->handle();
        }
        popup.pageText = engine::Handle<engine::Text>(
            PopupTemplates::AddPlainText(window, "Page", {0, -640}, {300, 90}, 44));
        PlainWidgets::Button(window, "Previous", "<", {-300, -640}, {160, 120}, PopupTemplates::ButtonArt,
                             [self] {
                               if (self) self->Turn(-1);
                             },
                             64);
        PlainWidgets::Button(window, "Next", ">", {300, -640}, {160, 120}, PopupTemplates::ButtonArt,
                             [self] {
                               if (self) self->Turn(1);
                             },
                             64);
        PopupTemplates::AddClose(popup, window, {420, 700});
      });
}

// The catalogue leads, not the entries: a level the platform doesn't list still gets a row, as not
// done, and an entry whose Id matches no catalogue key gets none.
std::vector<AchievementsListPopup::Row> AchievementsListPopup::RowsOf(
    const std::vector<cloud::PlatformAchievement>& entries) {
  std::vector<Row> rows;
  for (const auto& group : AchievementDataBase::Current().All) {
    for (int32_t level = 0; level < group.GetNumberOfAchievements(); ++level) {
      const std::string& key = group.GetKey(level);
      auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Id == key; });
      rows.push_back({key, group[level].Icon, group.GetNameOfAchievment(level),
                      group.GetDescriptionOfAchievment(level), entry != entries.end() && entry->IsCompleted});
    }
  }
  return rows;
}

bool AchievementsListPopup::Open(const std::vector<cloud::PlatformAchievement>& entries) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return false;
  // Comes before OpenPopup, which needs the template to build the popup from.
  RegisterTemplate();
  auto* popup = popups->OpenPopup<AchievementsListPopup>();
  if (!popup) return false;
  popup->Fill(RowsOf(entries));
  return true;
}

// Without a popup system or an open list there is nothing to update. The reader's page is kept,
// since only the done flags change.
void AchievementsListPopup::MarkDoneWhereOpen(const std::string& key) {
  IPopupController* popups = PopupSystem::Instance();
  auto* open = popups ? popups->GetActivePopup<AchievementsListPopup>() : nullptr;
  if (!open) return;
  for (Row& row : open->rows)
    if (row.Key == key) row.Done = true;
  open->Refresh();
}

void AchievementsListPopup::Fill(std::vector<Row> list) {
  rows = std::move(list);
  // The page left from an earlier list could lie past the end of this one.
  page = 0;
  Refresh();
}

int AchievementsListPopup::Pages() const {
  // Rounds up: 13 rows give (13 + 5) / 6 = 3 pages. An empty list gives 0, raised to 1, so the
  // text reads "1 / 1" and the clamp in Turn keeps a valid range.
  return std::max(1, static_cast<int>((rows.size() + RowsPerPage - 1) / RowsPerPage));
}

void AchievementsListPopup::Turn(int pages) {
  // Turning back on the first page or forward on the last stays there; the pages don't wrap round.
  page = std::clamp(page + pages, 0, Pages() - 1);
  Refresh();
}

void AchievementsListPopup::Refresh() {
  if (pageText) pageText->text = fmt::format("{} / {}", page + 1, Pages());
  for (int i = 0; i < RowsPerPage; ++i) {
    // With 13 rows, the third page (page 2) starts at index 12: its first row is shown and the
    // other five, 13 to 17, are hidden.
    const size_t index = static_cast<size_t>(page * RowsPerPage + i);
    const bool shown = index < rows.size();
    if (rowObjects[i]) rowObjects[i]->set_active(shown);
    if (!shown) continue;
    const Row& row = rows[index];
    if (icons[i]) {
      icons[i]->sprite = ArtList::GetSprite(row.Icon);
      // Not yet reached: the picture is dimmed.
      icons[i]->color = row.Done ? engine::Color::white() : engine::Color{1, 1, 1, 0.35f};
    }
    if (names[i]) names[i]->text = row.Name;
    if (descriptions[i]) descriptions[i]->text = row.Description;
    if (doneMarks[i]) doneMarks[i]->set_active(row.Done);
  }
}

}  // namespace platform
