/*
 * Draws a share card with its own camera and opens the device's share sheet. CreateCardOfCreature
 * fills in the picture and name; a frame later RenderCard turns them into a texture and sprite,
 * keeps both and announces the sprite through ShareTexturePreparedEvent. One Share sends that kept
 * card and pays a reward, the other sends a given picture and pays none. The sheet's answer
 * reaches a handler that decides whether the share counts. The callback and the start time are
 * single values, so a new share replaces those of the one before.
 */
#include "kit/share/ShareManager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/store/StoreItems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "kit/IMainScreen.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"

namespace {

// The card is drawn one frame after it was filled in; if the manager is destroyed in between,
// nothing is drawn.
engine::Routine RenderAfterAFrame(engine::Handle<ShareManager> self) {
  co_await engine::NextFrame{};
  if (self) self->StartGenerateCardTexture();
}

// Keeps the art's proportions and takes no touches; the card's ground turns the first of these off
// again.
engine::ui::Image* AddCardPicture(engine::Transform* parent, const char* name, engine::Vector2 position,
                                  engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->preserve_aspect = true;
  image->raycast_target = false;
  return image;
}

// Without the player's resources the income is 0, which makes the reward 0 too.
double IncomePerSecond() {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  return money ? static_cast<double>(money->CoinsPerSecond()) : 0;
}

}  // namespace

// The card hangs under the camera's object, so switching that one object on or off does the same
// for the whole card.
ShareManager* ShareManager::Create() {
  engine::GameObject* root = engine::GameObject::create("ShareManager");
  auto* manager = root->add_component<ShareManager>();
  engine::GameObject* cameraObject = engine::GameObject::create("ShareCamera", &root->transform());
  cameraObject->transform().set_position({CardPlace, CardPlace, 0});
  auto* camera = cameraObject->add_component<engine::Camera>();
  // Fully transparent, so places the card does not cover stay clear in the picture.
  camera->background = {0, 0, 0, 0};
  manager->shareCamera = engine::Handle<engine::Camera>(camera);

  auto* card = engine::RectTransform::create("Card", &cameraObject->transform());
  auto* canvas = card->game_object()->add_component<engine::Canvas>();
  canvas->set_render_mode(engine::Canvas::RenderMode::Camera);
  canvas->world_camera = engine::Handle<engine::Camera>(camera);
  // The same square that RenderCard draws, so one unit of the card's layout is one pixel of the
  // result.
  card->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {CardSize, CardSize};
  // An opaque ground: the card is shared where any colour may be behind it.
  engine::ui::Image* ground = AddCardPicture(card->transform(), "Ground", {0, 0}, {CardSize, CardSize});
  ground->sprite = ArtList::GetSprite("ui/popup/panel");
  ground->type = engine::ui::Image::Type::Sliced;
  // The sliced panel has to fill the whole square, whatever the proportions of its art.
  ground->preserve_aspect = false;
  AddCardPicture(card->transform(), "Rays", {0, 40}, {440, 440})->sprite = ArtList::GetSprite("ui/popup/rays");
  // Siblings draw in the order they are added: the art goes over the rays and the ground. It has
  // no sprite until a card is asked for.
  manager->creatureImage =
      engine::Handle<engine::ui::Image>(AddCardPicture(card->transform(), "Art", {0, 40}, {340, 340}));
  auto* title = engine::RectTransform::create("Title", card->transform());
  title->set_size({440, 80});
  title->set_anchored_position({0, -190});
  auto* text = title->game_object()->add_component<engine::Text>();
  text->font_size = 44;
  text->color = {0.22f, 0.17f, 0.38f, 1};
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  manager->nameCreature = engine::Handle<engine::Text>(text);
  // Seen only while a card is drawn.
  cameraObject->set_active(false);
  return manager;
}

// The manager that woke last is the current one.
void ShareManager::awake() { currentManager = engine::Handle<ShareManager>(this); }

void ShareManager::on_destroy() {
  // Cleared only by the manager it points to, so an old one going away does not unset its
  // successor.
  if (currentManager.get() == this) currentManager = {};
}

// Returns before the card exists; whoever wants it listens to ShareTexturePreparedEvent. An empty
// `sprite` clears the picture left from the previous card.
void ShareManager::CreateCardOfCreature(const std::optional<engine::Sprite>& sprite, const std::string& name) {
  ShareManager* manager = current();
  if (!manager) {
    engine::Log::error("SHARE: a card was asked for where there is no share manager");
    return;
  }
  if (manager->creatureImage) manager->creatureImage->sprite = sprite;
  if (manager->nameCreature) manager->nameCreature->set_text(name);
  manager->start_routine(RenderAfterAFrame(engine::Handle<ShareManager>(manager)));
}

void ShareManager::CreatePlanetLevelCard(int idPlanet, int /*level*/) {
  const PlanetData* planet = PlanetsDB::Current().GetPlanet(idPlanet);
  // An unknown planet still gets a card, without a picture. Ids count from 0 and the name keys
  // from 1, so planet 0 is named by "planet_name_1".
  CreateCardOfCreature(planet ? ArtList::GetSprite(planet->PlanetSprite) : std::nullopt,
                       Localizator::Translate("planet_name_" + std::to_string(idPlanet + 1)));
}

void ShareManager::StartGenerateCardTexture() {
  if (!shareCamera) return;
  RenderCard();
}

void ShareManager::RenderCard() {
  engine::GameObject* cameraObject = shareCamera->game_object();
  // The camera's object is active just for this one draw.
  cameraObject->set_active(true);
  engine::Image pixels = engine::RenderSystem::render_to_image(*shareCamera, CardSize, CardSize);
  cameraObject->set_active(false);
  MakeEdgesOpaque(pixels);
  actualTexture = engine::Texture::from_image(std::move(pixels));
  // Texture and sprite are both stored before the event, so a listener can call Share or
  // GetActualSprite at once.
  actualSprite = engine::Sprite::create(actualTexture, {}, {0, 0});
  // A copy, so listeners keep getting this card even if one of them causes actualSprite to be
  // replaced.
  const engine::Sprite card = *actualSprite;
  ShareTexturePreparedEvent.invoke(card);
}

void ShareManager::MakeEdgesOpaque(engine::Image& pixels) {
  std::vector<std::uint8_t>& bytes = pixels.bytes();
  // Four bytes a pixel, alpha last. Writing the bound as i + 3 also handles an empty buffer, where
  // subtracting from the unsigned size would wrap around.
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    // A pixel of {10, 0, 0, 200} gets alpha 255 if 200 is above FaintAlpha; {0, 0, 0, 200} keeps
    // its 200, as pure black does not count as coloured.
    const bool coloured = bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 0;
    if (coloured && bytes[i + 3] > FaintAlpha) bytes[i + 3] = 255;
  }
}

std::optional<engine::Sprite> ShareManager::GetActualSprite() {
  ShareManager* manager = current();
  return manager ? manager->actualSprite : std::nullopt;
}

// Success counts at once. Any other answer, Cancel and Fail included, counts when it comes more
// than CountsAsSharedAfter after the sheet was opened.
bool ShareManager::CountsAsShared(ShareResultCode result) {
  return result == ShareResultCode::Success ||
         engine::Time::realtime_since_startup() - startSharingTime > CountsAsSharedAfter;
}

void ShareManager::OpenSheet(const engine::Texture& texture, const std::string& title, const std::string& message,
                             void (ShareManager::*handler)(ShareResultCode)) {
  startSharingTime = engine::Time::realtime_since_startup();
  // The answer may come after the manager is gone; the handle then drops it.
  engine::Handle<ShareManager> self(current());
  auto done = [self, handler](ShareResultCode result) {
    if (ShareManager* manager = self.get()) (manager->*handler)(result);
  };
  IShareSheet* sheet = ShareSheet::Get();
  if (!sheet) {
    engine::Log::warning("SHARE: this device has no share sheet");
    return done(ShareResultCode::Unknown);
  }
  // The title is a text key and is translated here; the message is passed on as it is.
  sheet->ShareTexture(texture, Localizator::Translate(title), message, std::move(done));
}

void ShareManager::Share(const std::string& title, const std::string& message, std::function<void()> callBack) {
  ShareManager* manager = current();
  if (!manager || !manager->actualTexture) {
    engine::Log::error("SHARE: nothing is shared before a card was drawn");
    return;
  }
  // Stored before OpenSheet, which calls the handler before it returns when the device has no
  // sheet.
  manager->actualCallBack = std::move(callBack);
  OpenSheet(manager->actualTexture, title, message, &ShareManager::RewardingShareHandler);
}

// Needs a manager but no drawn card, since the picture comes from the caller.
void ShareManager::Share(const std::string& title, const std::string& message, const engine::Texture& texture,
                         std::function<void()> callBack) {
  ShareManager* manager = current();
  if (!manager) {
    engine::Log::error("SHARE: a picture was shared where there is no share manager");
    return;
  }
  manager->actualCallBack = std::move(callBack);
  OpenSheet(texture, title, message, &ShareManager::TextureShareHandler);
}

void ShareManager::RewardingShareHandler(ShareResultCode result) {
  if (!CountsAsShared(result)) return;
  double coins = IncomePerSecond() * RewardSecondsOfIncome;
  // An income that overflowed, is not a number or is negative pays 0, so AddMoney gets a finite
  // amount.
  if (!std::isfinite(coins) || coins < 0) coins = 0;
  if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get())
    money->AddMoney(coins, TypeMoney::Coin, false);
  // Moved out and the member emptied before it runs: the callback may start another share, which
  // stores its own there.
  std::function<void()> callBack = std::move(actualCallBack);
  actualCallBack = nullptr;
  const StoreItem* row = StoreItems::GetByNameKey(SharePriceRow);
  IMainScreen* gui = IMainScreen::Instance();
  if (!row)
    engine::Log::errorf("SHARE: the catalogue has no \"{}\" row; the reward is paid without its window", SharePriceRow);
  // The coins are already paid at this point; only the reward window is left out.
  if (!row || !gui) {
    // The share still happened: its caller counts it.
    if (callBack) callBack();
    return;
  }
  // The callback goes to the window instead of being run here.
  gui->OpenTakeDiamondGoods(row->CountGoods, row->TypeMoney, RewardGoodsId, std::move(callBack), false);
}

// The same counting rule and single use of the callback as the rewarding handler, with no coins
// and no window.
void ShareManager::TextureShareHandler(ShareResultCode result) {
  if (!CountsAsShared(result)) return;
  std::function<void()> callBack = std::move(actualCallBack);
  actualCallBack = nullptr;
  if (callBack) callBack();
}
