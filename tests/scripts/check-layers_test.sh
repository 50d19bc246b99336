#!/usr/bin/env bash
# scripts/check-layers on a copy of a small fixture tree, with one include planted per case: each case names
# what it plants, the exit status it expects and a piece of the message.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
base="$here/layers-fixture"
check_tree() { "$here/../../scripts/check-layers" --rules "$1/layers.txt" "$1"; }
source "$here/ScriptCases.sh"

run "the tree as it is passes" 0 ""
run "an include one layer up fails with file, line and rule" 1 \
  'core/Money.cpp:4: #include "ui/Panel.h": core may not include ui, a layer above it (layers.txt)' \
  core/Money.cpp '#include "ui/Panel.h"'
run "an include up from the engine into the game fails" 1 \
  'engine/core/Log.h:4: #include "core/Money.h": engine/core may not include core' \
  engine/core/Log.h '#include "core/Money.h"'
run "an include up with odd spacing still counts" 1 'ui/Panel.h:6: #include "app/Main.h"' \
  ui/Panel.h '  #  include   "app/Main.h"'
run "a backend reached from the game fails" 1 \
  'ui/Panel.h:6: #include "engine/sdl/Window.h": only app may include engine/sdl' \
  ui/Panel.h '#include "engine/sdl/Window.h"'
run "includes down a layer and within one pass" 0 "" \
  ui/Panel.h '#include "engine/core/Log.h"' core/Money.cpp '#include "core/Money.h"'
run "a marked exception allows exactly its include" 0 "" \
  layers.txt 'allow core/Money.cpp ui/Panel.h' core/Money.cpp '#include "ui/Panel.h"'
run "an exception does not cover another include" 1 'core/Money.h:8: #include "ui/Panel.h"' \
  layers.txt 'allow core/Money.cpp ui/Panel.h' core/Money.cpp '#include "ui/Panel.h"' core/Money.h '#include "ui/Panel.h"'
run "an exception no longer needed fails" 1 '"allow core/Money.cpp ui/Panel.h" is no longer needed' \
  layers.txt 'allow core/Money.cpp ui/Panel.h'
run "a folder in no layer fails" 1 "hud/Bar.h: in no layer" hud/Bar.h '#pragma once'
run "a broken rule line is a bad call" 2 "unknown rule" layers.txt 'below core ui'

all_cases_passed
