/*
 * Runs the components that put translated texts, pictures and font sizes on an object, using a
 * small table and a headless platform. Objects are created asleep, given their fields and then
 * activated, because the components act on those fields as they wake. After that, labels and
 * pictures follow Localizator::OnLanguageChanged, while font sizes stay as first chosen. The
 * forced language and the table are global, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/render/Texture.h"
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "kit/localization/LangTextSize.h"
#include "kit/localization/LocalizeImage.h"
#include "kit/localization/LocalizeText.h"
#include "kit/localization/SizeTextGerman.h"

namespace {

using L = Language;

class LocalizationComponents : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::HeadlessPlatformBackend>();
    // Kept before ownership moves to Platform, so a test can still set the device language through
    // it.
    device = backend.get();
    engine::Platform::set_backend(std::move(backend));
    engine::Preferences::delete_key(Localizator::FORCE_LANG_KEY);
    // The row "blank" has an empty English cell on purpose, to see what a label shows for it.
    Localizator::LoadFromText(std::string("Key\tEnglish\tRussian\nplay\tplay\tиграть\nblank\t\tпусто\n"));
  }
  void TearDown() override {
    engine::Preferences::delete_key(Localizator::FORCE_LANG_KEY);
    Localizator::Reload();
  }
  // An inactive object, so fields can be set before it wakes, as scene data does.
  static engine::GameObject* Sleeping(const char* name) {
    engine::GameObject* o = engine::GameObject::create(name);
    o->set_active(false);
    return o;
  }

  engine::HeadlessApp app;
  engine::HeadlessPlatformBackend* device = nullptr;
};

// A label is the translation, then the letter case, then the added text: "play" becomes "Play" and
// then "Play!".
TEST_F(LocalizationComponents, LocalizeTextFillsOnEnableAndFollowsLanguageChanges) {
  engine::GameObject* o = Sleeping("label");
  auto* text = o->add_component<engine::Text>();
  auto* localize = o->add_component<LocalizeText>();
  localize->Id = "play";
  localize->letters = CaseType::Capitalize;
  localize->addingText = "!";
  o->set_active(true);
  EXPECT_EQ(text->text, "Play!");

  Localizator::ChangeLanguage(L::Russian);
  EXPECT_EQ(text->text, "Играть!");

  // Language changes reach it while disabled too, as it subscribes for its whole life.
  o->set_active(false);
  Localizator::ChangeLanguage(L::English);
  EXPECT_EQ(text->text, "Play!");

  // An empty translation shows the placeholder "Undefined!", and the added mark makes it two. A
  // key without a row comes back as its own text and still gets the capital and the mark.
  struct Case {
    const char* id;
    const char* expected;
  } cases[] = {{"blank", "Undefined!!"}, {"missing.key", "Missing.key!"}};
  for (const Case& c : cases) {
    localize->SetId(c.id);
    EXPECT_EQ(text->text, c.expected) << c.id;
  }

  localize->SetColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(text->color, engine::Color(1, 0, 0, 1));

  const std::size_t before = Localizator::OnLanguageChanged.count();
  engine::Object::destroy_immediate(o);
  // Destroying the object has to end the subscription too, or the next change would call into
  // freed memory.
  EXPECT_EQ(Localizator::OnLanguageChanged.count(), before - 1);
  Localizator::ChangeLanguage(L::Russian);  // must not reach the dead component
}

// Removes a listener while the event is being raised. The removed localizer must not run, and the
// label subscribed after it must still be reached.
TEST_F(LocalizationComponents, ALabelWhoseLocalizerIsRemovedDuringALanguageChangeKeepsItsText) {
  // Heard before the labels: the change takes one label's localizer away outright.
  LocalizeText* doomed = nullptr;
  const engine::Subscription listening = Localizator::OnLanguageChanged.subscribe([&] {
    // The pointer is cleared before the destroy, so a further language change would not destroy
    // the same component twice.
    if (doomed) engine::Object::destroy_immediate(std::exchange(doomed, nullptr));
  });
  auto label = [&](const char* name) {
    engine::GameObject* o = Sleeping(name);
    auto* text = o->add_component<engine::Text>();
    o->add_component<LocalizeText>()->Id = "play";
    o->set_active(true);
    return text;
  };
  engine::Text* dropped = label("dropped");
  engine::Text* kept = label("kept");
  doomed = dropped->game_object()->get_component<LocalizeText>();
  // Counted once both labels have subscribed, so exactly one subscription, that of the removed
  // localizer, is gone afterwards.
  const std::size_t before = Localizator::OnLanguageChanged.count();

  Localizator::ChangeLanguage(L::Russian);
  EXPECT_EQ(dropped->text, "play");
  EXPECT_EQ(kept->text, "играть");
  EXPECT_EQ(Localizator::OnLanguageChanged.count(), before - 1);
}

TEST_F(LocalizationComponents, LocalizeTextWithoutTextElementDoesNothing) {
  engine::GameObject* o = Sleeping("empty");
  auto* localize = o->add_component<LocalizeText>();
  localize->Id = "play";
  o->set_active(true);
  // There is no text element to colour yet, and the call must get by without one.
  localize->SetColor(engine::Color::black());
  // Added later, it is found on the next update.
  auto* text = o->add_component<engine::Text>();
  localize->UpdateText();
  EXPECT_EQ(text->text, "play");
}

TEST_F(LocalizationComponents, LocalizeImageShowsRussianArtOrTheEnglishOrDefault) {
  // The three sprites differ in width alone, so the width read back tells which one is shown: 1
  // English, 2 Russian, 3 the default.
  const engine::Sprite english{engine::Texture{}, {0, 0, 1, 1}};
  const engine::Sprite russian{engine::Texture{}, {0, 0, 2, 2}};
  const engine::Sprite fallback{engine::Texture{}, {0, 0, 3, 3}};
  engine::GameObject* o = Sleeping("picture");
  auto* image = o->add_component<engine::ui::Image>();
  auto* localize = o->add_component<LocalizeImage>();
  localize->AddLanguage(L::Russian, russian);
  localize->SetDefaultSprite(fallback);
  device->set_system_language(L::German);  // anything but Russian counts as English
  o->set_active(true);
  EXPECT_EQ(image->sprite->rect.width, 3);  // no English art yet: the default

  localize->AddLanguage(L::English, english);
  localize->UpdateImage();
  EXPECT_EQ(image->sprite->rect.width, 1);
  Localizator::ChangeLanguage(L::Russian);
  EXPECT_EQ(image->sprite->rect.width, 2);

  localize->RemoveLanguage(L::Russian);
  // The result is the position in the language list, or -1 if absent. English was added second and
  // moves from 1 to 0 once Russian is taken out.
  EXPECT_EQ(localize->HasTranslations(L::Russian), -1);
  EXPECT_EQ(localize->HasTranslations(L::English), 0);
  // The language is still Russian and English art is present, yet the default appears: missing art
  // is replaced by the default sprite, not by that of the other language.
  localize->UpdateImage();
  EXPECT_EQ(image->sprite->rect.width, 3);
}

// Languages and sprites are parallel lists, so adding a language without art also adds an empty
// sprite. Such a language no longer counts as missing: 43 less the two added leaves 41, and Arabic
// moves to the front once Afrikaans is taken.
TEST_F(LocalizationComponents, LocalizeImageEditingHelpers) {
  engine::GameObject* o = Sleeping("picture");
  auto* localize = o->add_component<LocalizeImage>();
  EXPECT_EQ(localize->GetNotLocalizedLanguages().size(), 43u);
  localize->AddLanguage();  // Russian first
  localize->AddLanguage();  // then the first language without art
  EXPECT_EQ(localize->Languages(), (std::vector<L>{L::Russian, L::Afrikaans}));
  EXPECT_EQ(localize->Sprites().size(), 2u);
  EXPECT_FALSE(localize->Sprites()[0].has_value());
  const auto missing = localize->GetNotLocalizedLanguages();
  EXPECT_EQ(missing.size(), 41u);
  EXPECT_EQ(missing.front(), L::Arabic);
}

// Each round forces a language, wakes two fresh objects and reads the sizes. French is listed
// nowhere and takes the default of 30, while SizeTextGerman departs from its default for German
// alone.
TEST_F(LocalizationComponents, FontSizesAreChosenOnceWhenCreated) {
  engine::Preferences::set_int(Localizator::FORCE_LANG_KEY, static_cast<int>(L::German));
  struct Case {
    L language;
    float bySize;
    float german;
  } cases[] = {{L::German, 20, 12}, {L::Russian, 18, 30}, {L::French, 30, 30}};
  for (const Case& c : cases) {
    engine::Preferences::set_int(Localizator::FORCE_LANG_KEY, static_cast<int>(c.language));
    engine::GameObject* a = Sleeping("sized");
    auto* aText = a->add_component<engine::Text>();
    auto* bySize = a->add_component<LangTextSize>();
    bySize->sizeDefault = 30;
    // Russian is listed twice, and the first entry, 18, wins over the later 5.
    bySize->sizes = {{L::Russian, 18}, {L::German, 20}, {L::Russian, 5}};
    engine::GameObject* b = Sleeping("german");
    auto* bText = b->add_component<engine::Text>();
    auto* german = b->add_component<SizeTextGerman>();
    german->sizeDefault = 30;
    german->size = 12;
    // Activated only after the fields are set, since the size is picked at this moment and not
    // again.
    a->set_active(true);
    b->set_active(true);
    EXPECT_EQ(aText->font_size, c.bySize) << static_cast<int>(c.language);
    EXPECT_EQ(bText->font_size, c.german) << static_cast<int>(c.language);

    Localizator::ChangeLanguage(L::Slovak);
    EXPECT_EQ(aText->font_size, c.bySize) << "follows no language change";
  }
}

}  // namespace
