#!/usr/bin/env bash
# scripts/check-process-state on a tree of planted game files: each case names what it writes, the exit status it
# expects and a piece of the message.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check_tree() { "$here/../../scripts/check-process-state" "$1"; }
source "$here/ScriptCases.sh"

run "a facade that never joins fails with file and line" 1 "core/Wallet.h:4: static state outside engine::ProcessState" \
  core/Wallet.h $'#pragma once\nclass Wallet {\n public:\n  static inline int Coins = 0;\n};'
run "a function-local static in a .cpp counts too" 1 "screens/Menu.cpp:3: static state" \
  screens/Menu.cpp $'int& Count() {\n  // kept across calls\n  static int count = 0;\n  return count;\n}'
run "a join in the .cpp beside the header covers it" 0 "" \
  core/Wallet.h $'#pragma once\nclass Wallet {\n public:\n  static int Coins;\n  static void Reset();\n};' \
  core/Wallet.cpp $'const bool joined = engine::ProcessState::join("Wallet", &Wallet::Reset);'
run "a reasoned exemption passes" 0 "" \
  economy/Shop.h $'class Shop {\n  // ProcessState: wiring; app/ plugs it in again after a reset.\n  static inline std::function<bool()> open;\n};'
run "functions, constants and handles are no state" 0 "" \
  goals/Quest.h $'class Quest {\n  static std::string Name(int id, std::string_view fallback = {});\n  static inline std::function<bool()> Make(\n      int id);\n  static constexpr int Max = 3;\n  static const std::string& Title();\n  static inline engine::Handle<Quest> current;\n};'
run "tests and other folders are not game code" 0 "" tests/Fake.h $'static inline int x = 0;'

all_cases_passed
