/*
 * Shows a world's score as text and passes each gain to a siren on the same object. start binds
 * the widget to the world's data; from then on a score event goes first to the siren, as a delta,
 * and then to the text, which is read afresh from the total.
 */
#include "events/world/widgets/ScoreInfo.h"

#include "engine/core/GameObject.h"
#include "events/framework/BaseGameEventDataWrapper.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/IResourceValueChangedSiren.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/GameHelper.h"

ScoreInfo* ScoreInfo::Create(engine::RectTransform& rect, TypeGameEvent type, float fontSize) {
  auto* info = rect.game_object()->add_component<ScoreInfo>();
  info->typeGameEventOfScore = type;
  info->nowScoreInfoText = engine::Handle<engine::Text>(EventPopupParts::Label(rect, fontSize, engine::Color::white()));
  return info;
}

// The stored pointer is only compared, so once the system holds other data for the world the
// result is null and the text keeps its last value.
BaseGameEventDataWrapper* ScoreInfo::Data() const {
  BaseGameEventDataWrapper* now = GameEventSystem::GetGameEventData(typeGameEventOfScore);
  return now == data ? now : nullptr;
}

IResourceValueChangedSiren* ScoreInfo::Siren() const { return dynamic_cast<IResourceValueChangedSiren*>(siren.get()); }

void ScoreInfo::start() {
  if (auto* found = game_object()->get_component<IResourceValueChangedSiren>()) {
    siren = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(found));
    found->Init();
  }
  // Must come before ShowScore: Data() yields null until this is set, and the first score would
  // not appear.
  data = GameEventSystem::GetGameEventData(typeGameEventOfScore);
  ShowScore();
  if (data) subscribe(data->OnScoreChangedEvent, [this](double delta) { SayAboutChagedScore(delta); });
}

void ScoreInfo::SayAboutChagedScore(double deltaValue) {
  if (IResourceValueChangedSiren* texts = Siren()) texts->SayAboutChangedValue(deltaValue);
  ShowScore();
}

void ScoreInfo::on_disable() {
  if (IResourceValueChangedSiren* texts = Siren()) texts->StopSaying();
}

void ScoreInfo::ShowScore() {
  BaseGameEventDataWrapper* now = Data();
  if (nowScoreInfoText && now) nowScoreInfoText->set_text(GameHelper::FormatPrice(now->GetScoreInfo(), true));
}

void ScoreInfo::on_destroy() { data = nullptr; }
