#pragma once

// The templates of the space map's popups (buying, a locked planet, the nebula, the event corner's).
namespace SpaceMapPopups {
void RegisterTemplates();
}  // namespace SpaceMapPopups
