/*
 * Builds a story page from panels stacked in one place and steps through them by tap. BuildPanels
 * and AddItem fill the two lists, ShowPage starts the current panel's script, and a tap reaches
 * NextPanel once FinishAfter has cleared isAnimating. currentStep is the index of the panel on
 * show and equals the panel count after the last one has been tapped. Endless tweens must go
 * through Track, because KillTracked is what stops them before the next script starts.
 */
#include "tutorial/story/ComicsPage.h"

#include <iterator>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "tutorial/PlainShape.h"

namespace {

const engine::Color kPanelColours[] = {{0.16f, 0.2f, 0.34f, 1}, {0.2f, 0.16f, 0.3f, 1}, {0.12f, 0.24f, 0.3f, 1}};

// A missing panel gives null just like a panel without a group, so callers need a single check
// before fading.
engine::CanvasGroup* GroupOf(engine::GameObject* panel) {
  return panel ? panel->get_component<engine::CanvasGroup>() : nullptr;
}

// The tween is not tracked, so the KillTracked call inside ShowPanel does not cut short the fade
// of the panel that is leaving.
engine::Tween Fade(engine::CanvasGroup& group, float end, float time) {
  engine::Handle<engine::CanvasGroup> g(&group);
  return engine::tweens::to<float>([g] { return g ? g->get_alpha() : 0.0f; },
                                   [g](float a) {
                                     if (g) g->set_alpha(a);
                                   },
                                   end, time)
      .alive_while([g] { return bool(g); });
}

// A caption card along the panel's top, for what the pictures alone cannot say.
void AddCaption(engine::RectTransform& panel, const std::string& key) {
  auto* card = engine::RectTransform::create("Caption", panel.transform());
  card->set_size({860, 190});
  card->set_anchored_position({0, 610});
  auto* cardImage = card->game_object()->add_component<engine::ui::Image>();
  cardImage->sprite = ArtList::GetSprite("tutorial/speech-bubble");
  cardImage->type = engine::ui::Image::Type::Sliced;
  // Caption, frame and picture all turn off raycasts so that a tap falls through to the button on
  // the page root.
  cardImage->raycast_target = false;
  auto* textRect = engine::RectTransform::create("Text", card->transform());
  textRect->set_size({790, 160});
  auto* text = textRect->game_object()->add_component<engine::Text>();
  text->text = Localizator::Translate(key);
  text->font_size = 48;
  text->color = {0.16f, 0.1f, 0.22f, 1};
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
}

}  // namespace

void ComicsPage::BuildPanels(engine::RectTransform& root, const std::vector<std::string>& pictures,
                             const std::vector<std::string>& captions) {
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    auto* panel = engine::RectTransform::create("Panel" + std::to_string(i), root.transform());
    panel->set_size({960, 1500});
    panel->set_anchored_position({0, 60});
    panel->game_object()->add_component<engine::CanvasGroup>();
    auto* frame = panel->game_object()->add_component<engine::ui::Image>();
    frame->color = {0.95f, 0.92f, 0.84f, 1};
    frame->raycast_target = false;
    auto* pictureRect = engine::RectTransform::create("Picture", panel->transform());
    pictureRect->set_size({920, 1460});
    auto* picture = pictureRect->game_object()->add_component<engine::ui::Image>();
    picture->raycast_target = false;
    // No name: the panel is drawn by its items alone.
    if (!pictures[i].empty()) picture->sprite = ArtList::GetSprite(pictures[i]);
    // Covers both an empty name and a name for which no sprite came back. The colours repeat by
    // index: with three of them, panel 3 takes colour 0 again.
    if (!picture->sprite) picture->color = kPanelColours[i % std::size(kPanelColours)];
    if (i < captions.size() && !captions[i].empty()) AddCaption(*panel, captions[i]);
    // Panels overlap completely, so each stays inactive until ShowPanel reaches it.
    panel->game_object()->set_active(false);
    panelList.emplace_back(panel->game_object());
  }
}

engine::RectTransform* ComicsPage::AddItem(int panel, engine::Vector2 at, engine::Vector2 size, engine::Color colour,
                                           const char* art) {
  // A panel number out of range, or a destroyed panel, returns null and adds no item, so the items
  // created after it get an index one lower than the scripts may count on.
  engine::GameObject* parent =
      panel >= 0 && panel < static_cast<int>(panelList.size()) ? panelList[panel].get() : nullptr;
  if (!parent) return nullptr;
  engine::ui::Image* image =
      PlainShape(parent->transform(), "Item" + std::to_string(animatedItems.size()), at, size, colour);
  if (art) image->sprite = ArtList::GetSprite(art);
  auto* item = image->game_object()->get_component<engine::RectTransform>();
  // The place in this list is the index that Item, Pulse and FinishAfter take. It counts across
  // all panels, so a new item in the middle shifts the numbers of those behind it.
  animatedItems.emplace_back(item);
  return item;
}

// Must run after the page's own items are added: with nine of them (0 to 8) and three panels, the
// hints become items 9, 10 and 11. Their alpha starts at 0 and FinishAfter raises it.
void ComicsPage::AddHints() {
  for (int panel = 0; panel < static_cast<int>(panelList.size()); ++panel)
    if (engine::RectTransform* hint = AddItem(panel, {380, -640}, {110, 110}, {1, 1, 1, 0}, "ui/icons/back"))
      hint->transform()->set_local_rotation_z(180);  // pointing on
}

engine::RectTransform* ComicsPage::Item(int index) const {
  return index >= 0 && index < static_cast<int>(animatedItems.size()) ? animatedItems[index].get() : nullptr;
}

// currentStep is not reset here, so the page opens on whichever panel it had reached.
void ComicsPage::ShowPage() {
  game_object()->set_active(true);
  ShowPanel();
}

void ComicsPage::ShowPanel() {
  if (currentStep < static_cast<int>(panelList.size()))
    if (engine::GameObject* panel = panelList[currentStep].get()) {
      panel->set_active(true);
      if (engine::CanvasGroup* group = GroupOf(panel)) group->set_alpha(1);
    }
  // The old loops have to end before AnimatePanel runs, since the new script puts its own tweens
  // into the same list.
  KillTracked();
  AnimatePanel();
}

void ComicsPage::KillTracked() {
  for (engine::Tween& tween : animationList) tween.kill();
  animationList.clear();
}

void ComicsPage::OnClick() {
  // The flag is raised by the page's AnimatePanel and lowered by FinishAfter, so a tap during a
  // script's opening is dropped, not queued.
  if (isAnimating) return;
  NextPanel();
}

void ComicsPage::NextPanel() {
  const int count = static_cast<int>(panelList.size());
  // During the last panel's fade the page is still active and taps still arrive; this return keeps
  // them from ending the page a second time.
  if (currentStep == count) return;
  previousStep = currentStep;
  // With three panels, a tap on panel 0 gives step 1 and goes on to ShowPanel, while a tap on
  // panel 2 gives step 3, which equals the count and takes the ending branch.
  ++currentStep;
  engine::GameObject* previous = panelList[previousStep].get();
  engine::Handle<engine::GameObject> previousHandle(previous);
  engine::Handle<ComicsPage> self(this);
  engine::CanvasGroup* group = GroupOf(previous);
  if (currentStep == count) {
    // The event is raised last, when the page is already hidden and its loops are stopped, so a
    // listener sees a finished page.
    auto end = [self, previousHandle] {
      if (engine::GameObject* panel = previousHandle.get()) panel->set_active(false);
      if (!self) return;
      self->KillTracked();
      self->game_object()->set_active(false);
      self->ComicsFinished.invoke(false);
    };
    if (group)
      Fade(*group, 0, FadeTime).on_complete(end);
    else
      end();
    return;
  }
  // ShowPanel below does not wait for this fade: the next panel's script starts at once and the
  // two panels overlap for FadeTime.
  if (group)
    Fade(*group, 0, FadeTime).on_complete([previousHandle] {
      if (engine::GameObject* panel = previousHandle.get()) panel->set_active(false);
    });
  ShowPanel();
}

void ComicsPage::FinishAfter(float delay, int hintItem, float hintFade) {
  engine::Handle<ComicsPage> self(this);
  // FinishAfter(1, 9, 2), for example, lets taps count after 1 second and then brings item 9 to
  // HintAlpha over 2 seconds; a tap need not wait for that fade. The call is untracked, but the
  // panel cannot change before it fires because taps are refused until then.
  engine::tweens::delayed_call(
      delay,
      [self, hintItem, hintFade] {
        if (!self) return;
        self->isAnimating = false;
        engine::RectTransform* hint = self->Item(hintItem);
        engine::ui::Image* image = hint ? hint->game_object()->get_component<engine::ui::Image>() : nullptr;
        if (!image) return;
        engine::Handle<engine::ui::Image> h(image);
        engine::tweens::to<float>([h] { return h ? h->alpha() : 0.0f; },
                                  [h](float a) {
                                    if (h) h->set_alpha(a);
                                  },
                                  HintAlpha, hintFade)
            .alive_while([h] { return bool(h); });
      },
      true)
      .alive_while([self] { return bool(self); });
}

// The scale runs between the item's present value and `scale` without end, hence the tracking. A
// missing item is skipped, and the rest of the script still plays.
void ComicsPage::Pulse(int item, float scale, float time, float delay) {
  engine::RectTransform* rect = Item(item);
  if (!rect) return;
  engine::Handle<engine::RectTransform> r(rect);
  Track(engine::tweens::scale(*rect->transform(), scale, time)
            .with_delay(delay)
            .with_loops(-1, engine::LoopType::Yoyo)
            .with_ease(engine::Ease::InOutFlash)
            .alive_while([r] { return bool(r); }));
}
