/*
 * Shows the current region's picture and scales it each frame to cover the camera's view. A
 * following layer refreshes at start and after each region change; late_update retries until a
 * first picture has been found.
 */
#include "board/BoardBackground.h"

#include <algorithm>

#include "board/BoardScreenEvents.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"

void BoardBackground::start() {
  if (!followCurrentRegion) return;
  subscribe(BoardScreenEvents::EndChangeRegionEvent, [this] { Refresh(); });
  Refresh();
}

void BoardBackground::Refresh() {
  PlanetItemWrapper* planet = CurrentPlanet();
  engine::SpriteRenderer* sprite = background.get();
  if (!planet || !sprite) return;
  // When no picture is found the old sprite stays and `shown` is not set.
  if (auto picture = PlanetArt::RegionBackground(planet->GetIdPlanet(), planet->GetIdCurrentRegion())) {
    sprite->set_sprite(*picture);
    shown = true;
  }
}

void BoardBackground::late_update() {
  // The planet's art may still be on its way when the board starts.
  if (!shown && followCurrentRegion) Refresh();
  engine::SpriteRenderer* sprite = background.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!sprite || !camera || !sprite->has_sprite()) return;
  const engine::Vector2 size = sprite->sprite().size_in_units();
  if (size.x <= 0 || size.y <= 0) return;
  const float height = 2 * camera->orthographic_size;
  // The larger ratio wins, so the picture covers both sides and the excess is cropped. For a view
  // of 5 by 10 units and a picture of 4 by 5, max(1.25, 2) = 2 gives 8 by 10.
  const float scale = std::max(height * camera->aspect() / size.x, height / size.y);
  transform()->set_local_scale({scale, scale, 1});
}
