#pragma once

#include "core/data/TypeRace.h"

class PlanetItemWrapper;

// The planet the player is on, for every layer that asks; null before the player data is built and while no owned
// planet is active (a start, a test without saves).
PlanetItemWrapper* CurrentPlanet();
// The race of the planet the player is on; Simple without one.
TypeRace CurrentRace();
