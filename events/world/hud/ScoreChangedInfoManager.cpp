#include "events/world/hud/ScoreChangedInfoManager.h"

#include <fmt/format.h>

#include "engine/core/Templates.h"
#include "events/world/hud/ScoreValueChangedInfoObject.h"
#include "kit/GameHelper.h"

void ScoreChangedInfoManager::Init() {
  if (!pool.empty()) return;
  for (int i = 0; i < StartPoolSize; ++i)
    if (ScoreValueChangedInfoObject* text = CreateNewObject()) pool.emplace_back(text);
}

ScoreValueChangedInfoObject* ScoreChangedInfoManager::CreateNewObject() {
  ScoreValueChangedInfoObject::RegisterTemplate();
  engine::Transform* parent = scoreInfoObjectParent ? &scoreInfoObjectParent->transform() : transform();
  engine::GameObject* made = engine::Templates::instantiate(ScoreValueChangedInfoObject::TemplatePath, parent);
  made->set_active(false);
  return made->get_component<ScoreValueChangedInfoObject>();
}

ScoreValueChangedInfoObject* ScoreChangedInfoManager::GetObject() {
  for (const engine::Handle<ScoreValueChangedInfoObject>& text : pool)
    if (text && !text->IsActive()) return text.get();
  ScoreValueChangedInfoObject* made = CreateNewObject();
  pool.emplace_back(made);
  return made;
}

void ScoreChangedInfoManager::SayAboutChangedValue(double changedValue) {
  ScoreValueChangedInfoObject* text = GetObject();
  if (!text) return;
  // The number as it stands, cut to what a money text without decimals shows: 12.7 reads 12, 12345 reads 12000.
  text->SetScoreValueText(fmt::format("{}", GameHelper::GetNumberAsFormatPrice(changedValue)));
  text->StartAnimation();
}

void ScoreChangedInfoManager::StopSaying() {
  for (const engine::Handle<ScoreValueChangedInfoObject>& text : pool)
    if (text && text->IsActive()) text->StopAnimation();
}
