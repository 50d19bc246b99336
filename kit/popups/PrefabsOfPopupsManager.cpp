/*
 * Finds the template for a popup type, first among those already held, then through the catalogue,
 * whose path Load instantiates under the holder. A loaded template joins the held ones, so a later
 * request that matches it exactly is met without loading again.
 */
#include "kit/popups/PrefabsOfPopupsManager.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Templates.h"

PrefabsOfPopupsManager::PrefabsOfPopupsManager(std::shared_ptr<ListOfPopupsAtTheResources> catalogue,
                                               engine::Transform* holder)
    : listOfPopupsAtTheResources(std::move(catalogue)), holder(holder) {}

void PrefabsOfPopupsManager::AddPrefab(BasePopup* popup) { prefabs.emplace_back(popup); }

void PrefabsOfPopupsManager::AddRangePrefabs(const std::vector<BasePopup*>& popups) {
  for (BasePopup* popup : popups) AddPrefab(popup);
}

std::vector<BasePopup*> PrefabsOfPopupsManager::Prefabs() const {
  std::vector<BasePopup*> out;
  for (auto& prefab : prefabs)
    if (prefab) out.push_back(prefab.get());
  return out;
}

BasePopup* PrefabsOfPopupsManager::GetPrefab(const PopupType& type) {
  // Held templates must match in class and name, so a subclass's template does not stand in for
  // its base. Handles whose object is gone are passed over.
  for (auto& prefab : prefabs)
    if (prefab && type.Is(*prefab)) return prefab.get();
  if (!listOfPopupsAtTheResources) return nullptr;
  for (const PopupLocation& location : listOfPopupsAtTheResources->popups) {
    if (location.TypeFullName != type.FullName) continue;
    BasePopup* loaded = Load(location.Name);
    // The first row bearing the name decides: when its template cannot be loaded, later rows are
    // not tried.
    if (!loaded) return nullptr;
    prefabs.emplace_back(loaded);
    // A row pointing at another type's template is a data error.
    if (!type.IsA(loaded))
      throw std::logic_error(std::string("The template of ") + type.FullName + " is a " + loaded->type_name());
    return loaded;
  }
  return nullptr;
}

BasePopup* PrefabsOfPopupsManager::Load(const std::string& path) {
  if (!holder || !engine::Templates::has(path)) return nullptr;
  engine::GameObject* copy = engine::Templates::instantiate(path, holder.get());
  if (!copy) return nullptr;
  auto* popup = copy->get_component<BasePopup>();
  // A copy without a popup component is destroyed at once rather than left under the holder.
  if (!popup) {
    engine::Object::destroy_immediate(copy);
    return nullptr;
  }
  popup->templatePath = path;
  return popup;
}
