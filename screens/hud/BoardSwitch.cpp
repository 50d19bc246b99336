/*
 * Assembles a board improvement's switch in code: a sliced face that is also the button's graphic,
 * a translucent layer for the countdown, an icon and two state marks. Marks and face sprites go to
 * the ButtonSwitcher, which the caller gets back, while the FillImageBar sits on the same object
 * and can be fetched from there. Clicks are only passed on to the given callback, so keeping the
 * state and refreshing the switch is up to the caller.
 */
#include "screens/hud/BoardSwitch.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/ButtonSwitcher.h"
#include "kit/helpers/FillImageBar.h"
#include "kit/helpers/PlainWidgets.h"

namespace {}  // namespace

ButtonSwitcher* BoardSwitch::Build(engine::RectTransform& canvas, const char* name, const char* icon,
                                   engine::Vector2 anchoredPosition, std::function<void()> onClick) {
  auto* holder = engine::RectTransform::create(name, canvas.transform());
  // Anchors and pivot share the canvas's top right corner, so a position of {-40, -440} leaves 40
  // units at the right and starts 440 below the top.
  holder->set_anchors({1, 1}, {1, 1});
  holder->set_pivot({1, 1});
  holder->set_size({170, 170});
  holder->set_anchored_position(anchoredPosition);
  auto* face = holder->game_object()->add_component<engine::ui::Image>();
  face->type = engine::ui::Image::Type::Sliced;
  auto* fill = engine::RectTransform::create("Fill", holder->transform());
  fill->stretch();
  auto* fillImage = fill->game_object()->add_component<engine::ui::Image>();
  fillImage->color = {1, 1, 1, 0.35f};
  fillImage->type = engine::ui::Image::Type::Filled;
  fillImage->fill_method = engine::ui::Image::FillMethod::Vertical;
  // The fill lies over the whole face, so it stays out of hit testing and leaves taps to the face.
  fillImage->raycast_target = false;
  auto* bar = holder->game_object()->add_component<FillImageBar>();
  bar->imageFill = engine::Handle<engine::ui::Image>(fillImage);
  bar->SetFill(0);
  PlainWidgets::Picture(*PlainWidgets::Place(*holder, "Icon", {0, 0}, {110, 110}), icon);
  auto* on = PlainWidgets::Picture(*PlainWidgets::Place(*holder, "On", {0, 0}, {56, 56}), "ui/icons/check");
  // Tick and cross take the same place, so they read as one mark that changes with the state.
  on->game_object()->get_component<engine::RectTransform>()->set_anchored_position({55, -55});
  auto* off = PlainWidgets::Picture(*PlainWidgets::Place(*holder, "Off", {0, 0}, {56, 56}), "ui/icons/close");
  off->game_object()->get_component<engine::RectTransform>()->set_anchored_position({55, -55});

  auto* switcher = holder->game_object()->add_component<ButtonSwitcher>();
  switcher->backImageOfButton = engine::Handle<engine::ui::Image>(face);
  switcher->spriteOfActivatedButton = ArtList::GetSprite("ui/buttons/green");
  switcher->spriteOfDisabledButton = ArtList::GetSprite("ui/buttons/grey");
  switcher->activatedObject = on->game_object()->handle();
  switcher->disabledObject = off->game_object()->handle();
  auto* button = holder->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(face);
  button->on_click.add(std::move(onClick));
  // The owner has to activate the object itself, as MagnetController::Refresh does.
  holder->game_object()->set_active(false);
  return switcher;
}
