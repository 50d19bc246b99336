#pragma once

#include <string>
#include <vector>

#include "core/cloud/GamesAchievements.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

namespace platform {

// The games services' achievements screen: every level of the game's catalogue with its picture, name,
// description and a done mark, a page at a time.
class AchievementsListPopup : public BasePopup {
  ENGINE_COMPONENT(AchievementsListPopup, "Platform.AchievementsListPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/AchievementsListPopup";
  static constexpr int RowsPerPage = 6;

  struct Row {
    std::string Key;
    std::string Icon;
    std::string Name;
    std::string Description;
    bool Done = false;
  };

  static void RegisterTemplate();
  // Opens it through the popup system; false when there is none to open it with.
  static bool Open(const std::vector<cloud::PlatformAchievement>& entries);
  // The catalogue's levels in order, done as the platform lists them.
  static std::vector<Row> RowsOf(const std::vector<cloud::PlatformAchievement>& entries);

  // An achievement completed while the list is open shows done at once.
  static void MarkDoneWhereOpen(const std::string& key);

  void Fill(std::vector<Row> rows);
  void Turn(int pages);
  int Page() const { return page; }
  int Pages() const;

  engine::Handle<engine::Text> pageText;
  engine::Handle<engine::ui::Image> icons[RowsPerPage];
  engine::Handle<engine::Text> names[RowsPerPage];
  engine::Handle<engine::Text> descriptions[RowsPerPage];
  engine::Handle<engine::GameObject> doneMarks[RowsPerPage];
  engine::Handle<engine::GameObject> rowObjects[RowsPerPage];

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 private:
  void Refresh();

  std::vector<Row> rows;
  int page = 0;
};

}  // namespace platform
