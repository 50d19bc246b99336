/*
 * Finds the ads plugin among the loaded objects or builds it on first use; the handle keeps it for
 * later calls, and once that is empty the search runs again.
 */
#include "services/QorvexaLocator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "services/QorvexaPlugin.h"
#include "services/ads/QorvexaAds.h"

IQorvexa* QorvexaLocator::getPlugin() {
  if (!_instance) {
    for (engine::GameObject* object : engine::World::instance().objects()) {
      if (!object) continue;
      if (QorvexaPlugin* found = object->get_component<QorvexaPlugin>()) {
        _instance = engine::Handle<QorvexaPlugin>(found);
        break;
      }
    }
  }
  if (!_instance) {
    engine::GameObject* object = engine::GameObject::create("QorvexaPlugin");
    // Added before the plugin, so its Init finds this component instead of adding another.
    object->add_component<QorvexaAds>();
    _instance = engine::Handle<QorvexaPlugin>(object->add_component<QorvexaPlugin>());
  }
  return _instance.get();
}
