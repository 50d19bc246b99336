#pragma once

// The share card of a creature of the current planet, in the planet's race: its picture and its name.
class CreatureShareCard {
 public:
  // Logs an error and draws nothing for an unknown creature or without a current planet.
  static void Create(int idCreature);
};
