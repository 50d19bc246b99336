#pragma once

// One experiment's saved data model. Initialize is its start-of-run step, run for the active experiments once
// the player data is ready (and again on remote-settings updates by the models that wait for a settings version).
class IExperimentDataModel {
 public:
  virtual ~IExperimentDataModel() = default;
  virtual void Initialize() = 0;

 protected:
  IExperimentDataModel() = default;
  IExperimentDataModel(const IExperimentDataModel&) = default;
  IExperimentDataModel& operator=(const IExperimentDataModel&) = default;
};
