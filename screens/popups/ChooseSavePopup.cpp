/*
 * Lets the player choose between the cloud save and the save on the device. The template builds
 * two large buttons that double as information panels, plus an OK button. Init fills the panels
 * from the two saves, a tap on a panel goes to Choose, and OK goes to PressYes. The choice lives
 * in idOfChoosing, where 0 is the cloud, 1 the device and -1 nothing yet, and OK is available only
 * for the first two.
 */
#include "screens/popups/ChooseSavePopup.h"

#include <fmt/format.h>
#include <ctime>

#include "board/CreaturesDB.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

namespace {

constexpr const char* kChoice = "ui/buttons/blue";
constexpr const char* kChosen = "ui/buttons/green";

// The whole panel is one button, with its texts as children and the information component on the
// same object. The button's own image is handed back through highlight, so that Choose can
// recolour it later.
SaveInformation* Panel(engine::RectTransform& window, const char* name, float x, std::function<void()> choose,
                       engine::Handle<engine::ui::Image>& highlight) {
  auto* button = PlainWidgets::Button(window, name, "", {x, 40}, {400, 520}, kChoice, std::move(choose));
  highlight = engine::Handle<engine::ui::Image>(button->game_object()->get_component<engine::ui::Image>());
  engine::RectTransform& rect = *PlainWidgets::RectOf(*button);
  auto* info = button->game_object()->add_component<SaveInformation>();
  info->dateText = engine::Handle<engine::Text>(PlainWidgets::Text(rect, "Date", "", {0, 180}, {380, 100}, 32));
  info->collectionText =
      engine::Handle<engine::Text>(PlainWidgets::Text(rect, "Collection", "", {0, 60}, {380, 80}, 40));
  info->moneyText = engine::Handle<engine::Text>(PlainWidgets::Text(rect, "Money", "", {0, -60}, {380, 80}, 40));
  info->diamondText = engine::Handle<engine::Text>(PlainWidgets::Text(rect, "Diamonds", "", {0, -170}, {380, 80}, 40));
  // The chosen save turns light green.
  for (engine::Text* text :
       {info->dateText.get(), info->collectionText.get(), info->moneyText.get(), info->diamondText.get()})
    text->outline = PopupTemplates::GreenRim;
  return info;
}

// Gives the total for the collection line, or 0 while no creature database is loaded.
int32_t DifferentCreatures() {
  return CreaturesDB::Current() ? static_cast<int32_t>(CreaturesDB::GetAllCreatureInfos().size()) : 0;
}

}  // namespace

void ChooseSavePopup::RegisterTemplate() {
  // A template already registered under this path is kept.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<ChooseSavePopup>(
      TemplatePath, {960, 900}, [](ChooseSavePopup& popup, engine::RectTransform& window) {
        // The button actions outlive this function, so they capture a handle and test it before
        // use.
        engine::Handle<ChooseSavePopup> self(&popup);
        PopupTemplates::AddText(window, "Popup.SaveConflict.Title", {0, 380}, {900, 100}, 44);
        popup.saveInformationCloud = engine::Handle<SaveInformation>(Panel(
            window, "Cloud", -220,
            [self] {
              if (self) self->Choose(0);
            },
            popup.chooseButton0));
        popup.saveInformationDevice = engine::Handle<SaveInformation>(Panel(
            window, "Device", 220,
            [self] {
              if (self) self->Choose(1);
            },
            popup.chooseButton1));
        auto* ok = PopupTemplates::AddButton(window, "ok", {0, -360}, [self] {
          if (self) self->PressYes();
        });
        ok->game_object()->set_name("Ok");
        popup.okButton = ok->game_object()->handle();
        popup.okButtonCanvasGroup =
            engine::Handle<engine::CanvasGroup>(ok->game_object()->add_component<engine::CanvasGroup>());
        // Comes last because it works on the panel images and the OK button assigned above; the
        // popup thus starts with OK hidden.
        popup.Choose(-1);
      });
}

// Uses the local time zone and drops fractions of a second. The tm fields count years from 1900
// and months from 0, so tm_year 124 and tm_mon 0 print as 2024-01.
std::string ChooseSavePopup::LocalDateText(double seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return fmt::format("{:04}-{:02}-{:02}    {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min);
}

void ChooseSavePopup::Init(const SaveData& cloud, const SaveData& device) {
  // Drops any earlier choice, so new data has to be chosen afresh.
  Choose(-1);
  const int32_t creatures = DifferentCreatures();
  // Gives owned over total, for example "12/40".
  auto collection = [creatures](size_t count) { return fmt::format("{}/{}", count, creatures); };
  if (saveInformationCloud)
    saveInformationCloud->Init(LocalDateText(cloud.LastSaveSynchronized),
                               collection(cloud.ProgressData.CreatureCollectionList.size()),
                               GameHelper::FormatPrice(cloud.ResourcesData.Money, true),
                               GameHelper::FormatPrice(static_cast<double>(cloud.ResourcesData.Diamonds), true));
  if (saveInformationDevice) {
    // A device save with a count of 0 shows the new-save text in place of a date and a collection
    // of 0, whatever its list holds; money and diamonds are still shown as stored.
    const bool fresh = device.SaveCount == 0;
    saveInformationDevice->Init(
        fresh ? Localizator::Translate("Popup.SaveConflict.NewSave") : LocalDateText(device.LastSaveSynchronized),
        collection(fresh ? 0 : device.ProgressData.CreatureCollectionList.size()),
        GameHelper::FormatPrice(device.ResourcesData.Money, true),
        GameHelper::FormatPrice(static_cast<double>(device.ResourcesData.Diamonds), true));
  }
}

// Both images are set on each call, so choosing 1 after 0 turns the device panel green and the
// cloud panel back to blue. Any value other than 0 or 1 leaves both blue and hides OK.
void ChooseSavePopup::Choose(int32_t idWay) {
  idOfChoosing = idWay;
  if (chooseButton0) chooseButton0->sprite = ArtList::GetSprite(idWay == 0 ? kChosen : kChoice);
  if (chooseButton1) chooseButton1->sprite = ArtList::GetSprite(idWay == 1 ? kChosen : kChoice);
  const bool chosen = idWay == 0 || idWay == 1;
  if (okButton) okButton->set_active(chosen);
  if (okButtonCanvasGroup) okButtonCanvasGroup->blocks_raycasts = chosen;
}

void ChooseSavePopup::OnOpenWindowComplete() {
  // The base would let the back key close it.
  OpenedEvent.invoke();
  // Clearing after the call makes the listeners one-shot: a later opening does not reach them
  // unless they subscribe again.
  OpenedEvent.clear();
}
