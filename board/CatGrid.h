#pragma once

#include <array>

#include "engine/core/Math.h"

class CatsLifeZone;

// Sixteen spawn and walk points over a board in a four-by-four grid, and which board objects hold a place. Each
// board (its CatsLifeZone) has its own places, so a board shown over another takes none of the covered board's.
// The tables are shuffled alike at each query. On the main board a slot is not tied to a point (laid out again,
// the points go back in grid order), so the table only says which objects hold a place and how many places are
// taken; a board whose objects keep apart keeps each slot on its point.
class CatGrid {
 public:
  static constexpr int Size = 16;
  // A creature behaviour or another board object, known only by its address.
  using Holder = const void*;

  // One board's places.
  struct Places {
    std::array<engine::Vector2, Size> nodes{};
    std::array<Holder, Size> index{};
    // Which cell of the grid (column * 4 + row) each point is, shuffled with them, so that a board laid out again
    // keeps its objects' places where they were.
    std::array<int, Size> cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // How far from its place an object stands, on each axis; zero: the main board's own reach.
    engine::Vector2 reach{};
  };

  // Lays out the current board's places.
  static void Initialize();
  // A point near a free grid point, without taking it; a random board point when all are held.
  static engine::Vector2 GetRandomFreePosition();
  // A point near the grid point the behaviour holds, or now takes; a random board point when none is free.
  static engine::Vector2 GetTargetPosition(Holder ai);
  // The same on a given board (the current one when null); on a board whose objects keep apart, a behaviour that
  // holds no place takes the free one nearest `from`, where it stands.
  static engine::Vector2 GetTargetPosition(Holder ai, CatsLifeZone* zone, engine::Vector2 from);
  // The place the holder keeps on the current board, taking the free one nearest `near` when it holds none:
  // the place's own point, or `near` when every place is held.
  static engine::Vector2 TakePlace(Holder holder, engine::Vector2 near);
  // A point near the holder's place, taking a free place at random when it holds none.
  static engine::Vector2 TakeFreePlace(Holder holder);
  // Whether a point lies within the reach of the holder's place on the current board (false without a place).
  static bool IsNearItsPlace(Holder holder, engine::Vector2 point);
  // Gives back the holder's place on every board.
  static void RemoveCat(Holder ai);

  // For tests: the current board's.
  static const std::array<engine::Vector2, Size>& Nodes() { return Current().nodes; }
  static int CountHeld();

 private:
  static Places& Current();
  // The board's places, or those used while no board is shown (CatGrid.cpp).
  static Places& Of(CatsLifeZone* zone);
};
