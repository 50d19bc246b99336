/*
 * Each download runs as its own routine on one shared component, which Load creates on demand, so
 * static callers need no object of their own. Download waits for its request and hands the outcome
 * to the callback.
 */
#include "core/web/WWWLoader.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"

void WWWLoader::Load(const std::string& link, float breakTime, std::function<void(const WWWLoaderResult&)> callback,
                     std::string logName) {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::create(ObjectName);
    instance = engine::Handle<WWWLoader>(object->add_component<WWWLoader>());
    engine::SceneManager::dont_destroy_on_load(object);
  }
  instance->start_routine(
      instance->Download(link, static_cast<int>(breakTime), std::move(callback), std::move(logName)));
}

void WWWLoader::on_destroy() {
  // Clears the shared handle only when it points at this component, so destroying another one
  // leaves the active loader in place.
  if (instance.get() == this) instance = {};
}

// The arguments are taken by value because the routine outlives the call to Load that started it.
engine::Routine WWWLoader::Download(std::string link, int timeout, std::function<void(const WWWLoaderResult&)> callback,
                                    std::string logName) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::get(link);
  if (!logName.empty()) request->set_log_name(logName);
  request->set_timeout(timeout);
  request->send();
  co_await request;
  // Starts out as Fail with an empty text, so every outcome but Success needs no branch.
  WWWLoaderResult result;
  if (request->result() == engine::WebRequest::Result::Success) {
    result.Status = WWWLoaderResultStatus::Success;
    result.Result = request->text();
  }
  request.reset();
  if (callback) callback(result);
}
