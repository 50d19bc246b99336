#!/usr/bin/env bash
# scripts/check-world-switches on a tree of planted game files: each case names what it writes, the exit status it
# expects and a piece of the message.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check_tree() { "$here/../../scripts/check-world-switches" "$1"; }
source "$here/ScriptCases.sh"

run "a case label fails with file and line" 1 "events/world/Art.cpp:3: a world told apart by name (TypeGameEvent::Ocean)" \
  events/world/Art.cpp $'const char* Art(TypeGameEvent type) {\n  switch (type) {\n    case TypeGameEvent::Ocean:\n      return "sea";\n  }\n}'
run "a comparison fails, either way round" 1 "goals/Board.cpp:2: a world told apart by name (TypeGameEvent::Avian)" \
  goals/Board.cpp $'bool First(TypeGameEvent type) {\n  return TypeGameEvent::Avian != type;\n}'
run "a comparison with the name second fails" 1 "app/Run.cpp:1:" app/Run.cpp $'if (world == TypeGameEvent::BugsWorld) Open();'
run "a class per world fails" 1 "events/world/Popup.h:1: a world told apart by name (TypeGameEvent::BugsWorld)" \
  events/world/Popup.h $'using BugsPopup = PopupOf<Role, TypeGameEvent::BugsWorld>;'
run "a world's row may name it" 0 "" events/ocean/OceanWorldRow.h $'static constexpr WorldTraits Traits{.Type = TypeGameEvent::Ocean};'
run "defaults, lists and comments are no switch" 0 "" \
  events/world/Hud.h $'TypeGameEvent type = TypeGameEvent::WorldOfRaptors;\nconstexpr TypeGameEvent all[] = {TypeGameEvent::Ocean, TypeGameEvent::Avian};\n// case TypeGameEvent::Ocean: was a switch once' \
  events/world/Seasons.cpp $'return {false, TypeGameEvent::WorldOfRaptors};'
run "tests and tools are not game code" 0 "" tests/Worlds_test.cpp $'if (type == TypeGameEvent::Ocean) return;'

all_cases_passed
