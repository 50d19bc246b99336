/*
 * Writes the label once, at start; an object without a text component is left alone.
 */
#include "kit/widgets/VersionTextInfo.h"

#include "engine/core/GameObject.h"
#include "engine/services/Platform.h"
#include "engine/ui/Text.h"

void VersionTextInfo::start() {
  if (auto* text = game_object()->get_component<engine::Text>()) text->set_text("v" + engine::Platform::app_version());
}
