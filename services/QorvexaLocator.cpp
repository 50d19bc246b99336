#include "services/QorvexaLocator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "services/QorvexaPlugin.h"

IQorvexa* QorvexaLocator::getPlugin() {
  // A handle, so an engine teardown (a new run in tests) makes a fresh plugin.
  static engine::Handle<QorvexaPlugin> plugin;
  if (!plugin) {
    engine::GameObject* object = engine::GameObject::create("QorvexaPlugin");
    engine::SceneManager::dont_destroy_on_load(object);
    plugin = engine::Handle<QorvexaPlugin>(object->add_component<QorvexaPlugin>());
  }
  return plugin.get();
}
