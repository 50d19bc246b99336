#pragma once

struct SaveData;

// Joining changes nothing: the improvements keep their levels.
class ImprovementsBubbleAndAutoCollectMigrator {
 public:
  static void Migrate(SaveData& /*saves*/) {}
};
