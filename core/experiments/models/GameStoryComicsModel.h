/*
 * Remembers across runs which of two comics were shown; both start as not shown, and Initialize
 * changes neither.
 */
#pragma once

#include <cstdint>

#include "core/experiments/IExperimentDataModel.h"
#include "engine/json/Record.h"

// The comics shown under "GameStoryComics".
struct GameStoryComicsModel : IExperimentDataModel {
  bool ShownIntroComics = false;
  bool ShownSecondComics = false;
  void Initialize() override {}
};
ENGINE_RECORD(GameStoryComicsModel, ShownIntroComics, ShownSecondComics)
