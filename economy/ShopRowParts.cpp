/*
 * Assembles shop widgets from a few nested helpers. Node places an empty rect, Label and Picture
 * put a text or an image on it, and the price button, badge, attention mark and close cross are
 * composed from those. ScrollList and Row work as a pair: a row only has a size, and the layout on
 * the list's content gives it its position. The returned pointers are plain references into the
 * object tree, where each widget hangs under the parent passed in.
 */
#include "economy/ShopRowParts.h"

#include <utility>

#include "board/CoinFromBundle.h"
#include "economy/MoneyVisual.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/sound/TapSound.h"

engine::RectTransform* ShopRowParts::Node(const std::string& name, engine::RectTransform& parent,
                                          engine::Vector2 position, engine::Vector2 size) {
  return PlainWidgets::Place(parent, name.c_str(), position, size);
}

engine::Text* ShopRowParts::Label(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size, float fontSize, engine::Color color, engine::TextAlign align) {
  auto* text = Node(name, parent, position, size)->game_object()->add_component<engine::Text>();
  text->font_size = fontSize;
  // A longer translation shrinks a little rather than run out of its box.
  text->min_font_size = fontSize * 0.6f;
  // The caller picks the colour and horizontal alignment; the vertical one is fixed to the middle,
  // so a line stays centred in its box when its font shrinks. It takes no raycasts, which leaves
  // taps to the button beneath it.
  text->color = color;
  text->alignment = align;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  return text;
}

engine::ui::Image* ShopRowParts::Picture(engine::RectTransform& parent, const std::string& name,
                                         engine::Vector2 position, engine::Vector2 size, const char* art) {
  return PlainWidgets::Picture(*Node(name, parent, position, size), art);
}

engine::Button* ShopRowParts::Button(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size, const char* art, std::function<void()> onClick) {
  return PlainWidgets::Button(parent, name, "", position, size, art, std::move(onClick));
}

MoneyVisual* ShopRowParts::MoneyButton(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size, const char* art, std::function<void()> onClick) {
  engine::Button* button = Button(parent, name, position, size, art, std::move(onClick));
  auto* rect = button->game_object()->get_component<engine::RectTransform>();
  auto* money = rect->game_object()->add_component<MoneyVisual>();
  money->diamondSprite = ArtList::GetSprite("ui/currency/diamond");
  // Icon and value share the button's width by arithmetic from its centre. For a 300 x 100 button
  // the icon is 60 wide at x = -150 + 30 + 18 = -102, leaving 18 at the left edge. The value sits
  // at x = 34 and is 300 - 60 - 36 = 204 wide, so it spans -68 to 136: 4 after the icon and 14
  // before the right edge.
  const float icon = size.y * 0.6f;
  engine::ui::Image* ico = Picture(*rect, "Ico", {-size.x / 2 + icon / 2 + 18, 0}, {icon, icon}, nullptr);
  // The picture was made without art, as the coin sprite depends on the current state and is set
  // here.
  ico->sprite = MoneyVisual::CurrentCoinSprite();
  CoinFromBundle::AddTo(*ico);
  // MoneyVisual works on this icon and the value text through handles, so both have to be wired
  // before the caller fills in a price.
  money->icoMoney = engine::Handle<engine::ui::Image>(ico);
  money->valueMoney =
      engine::Handle<engine::Text>(Label(*rect, "Value", {icon / 2 + 4, 0}, {size.x - icon - 36, size.y - 10},
                                         size.y * 0.36f, engine::Color::white(), engine::TextAlign::Center));
  return money;
}

engine::GameObject* ShopRowParts::Attention(engine::RectTransform& parent, engine::Vector2 position) {
  engine::ui::Image* mark = Picture(parent, "Attention", position, {64, 64}, "ui/icons/exclamation");
  return mark->game_object();
}

engine::Text* ShopRowParts::CountBadge(engine::RectTransform& parent, engine::Vector2 position) {
  engine::ui::Image* badge = Picture(parent, "Information", position, {64, 64}, "ui/badges/count");
  auto* rect = badge->game_object()->get_component<engine::RectTransform>();
  // The text box has the badge's own size and origin, which keeps the number centred on the
  // picture.
  return Label(*rect, "Text", {0, 0}, {64, 64}, 34, engine::Color::white(), engine::TextAlign::Center);
}

engine::Button* ShopRowParts::CloseButton(engine::RectTransform& window, engine::Vector2 position,
                                          std::function<void()> onClick) {
  engine::ui::Image* image = Picture(window, "Close", position, {110, 110}, "ui/icons/close");
  // This button is put together by hand on a plain picture, so it has to switch on raycasts, name
  // its target graphic and add the tap sound itself.
  image->raycast_target = true;
  auto* button = image->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add(std::move(onClick));
  image->game_object()->add_component<TapSound>();
  return button;
}

engine::ScrollRect* ShopRowParts::ScrollList(engine::RectTransform& window, engine::Vector2 position,
                                             engine::Vector2 viewport) {
  engine::RectTransform* view = Node("Scroll", window, position, viewport);
  // Alpha 0 keeps this image unseen; it is there for the area it covers, not for its look.
  view->game_object()->add_component<engine::ui::Image>()->color = {1, 1, 1, 0};
  auto* scroll = view->game_object()->add_component<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movement_type = engine::ScrollRect::MovementType::Clamped;
  auto* content = engine::RectTransform::create("Content", view->transform());
  // Anchored along the viewport's top edge with the pivot at the top, the content grows downwards.
  // With stretched anchors a width delta of 0 means exactly the viewport's width.
  content->set_anchors({0, 1}, {1, 1});
  content->set_pivot({0.5f, 1});
  content->set_size_delta({0, viewport.y});
  content->set_anchored_position({0, 0});
  auto* layout = content->game_object()->add_component<engine::VerticalLayoutGroup>();
  layout->child_alignment = engine::TextAnchor::UpperCenter;
  layout->spacing = 14;
  layout->padding.top = 10;
  layout->padding.bottom = 10;
  // The fitter takes its height from the layout, replacing the starting height. Three shown rows
  // of 100 give 300 + 2 * 14 spacing + 20 padding = 348.
  content->game_object()->add_component<engine::ContentSizeFitter>()->vertical_fit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = engine::Handle<engine::RectTransform>(content);
  return scroll;
}

engine::RectTransform* ShopRowParts::Row(engine::RectTransform& content, const std::string& name,
                                         engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, content.transform());
  rect->set_size(size);
  auto* slot = rect->game_object()->add_component<engine::ui::Image>();
  slot->sprite = ArtList::GetSprite("ui/popup/slot");
  // Sliced drawing keeps the slot's borders undistorted at whatever size the row is given.
  slot->type = engine::ui::Image::Type::Sliced;
  slot->raycast_target = false;
  return rect;
}
