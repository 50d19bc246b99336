#!/usr/bin/env bash
# scripts/check-seams on a copy of a small fixture tree, with one answer, relay or function planted per case in its
# wiring file (from line 24 on): each case names what it plants, the exit status it expects and a piece of the
# message.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
base="$here/seams-fixture"
check_tree() { "$here/../../scripts/check-seams" --rules "$1/layers.txt" "$1"; }
source "$here/ScriptCases.sh"
wiring=app/wiring/Wiring.cpp
plant() { printf 'void Plant() {\n  WalletServices::Set({.Count = %s});\n}' "$1"; }

run "the tree as it is passes" 0 ""
run "an answer of the asker's own layer fails with file, line and seam" 1 \
  "$wiring:25: WalletServices.Count: its answer uses only core/Wallet.h, which core may include itself; the seam is needless (layers.txt)" \
  $wiring "$(plant '[] { return Wallet::Coins(); }')"
run "an answer from a layer below fails too" 1 "$wiring:25: WalletServices.Count: its answer uses only engine/core/Log.h," \
  $wiring "$(plant '[] { return Log::Lines(); }')"
run "a field is named at its own line" 1 "$wiring:27: WalletServices.Count: its answer uses only core/Wallet.h," \
  $wiring $'void Plant() {\n  WalletServices::Set({\n      .Refresh = {},\n      .Count =\n          [] {\n            return Wallet::Coins();\n          },\n  });\n}'
run "a setter without fields is judged by its whole answer" 1 \
  "$wiring:24: Wallet::SetLimit: its answer uses only engine/core/Log.h, which core may include itself" \
  $wiring 'Wallet::SetLimit([] { return Log::Lines(); });'
run "one name of a layer above makes the seam needed" 0 "" \
  $wiring "$(plant '[] { return Wallet::Coins() + Panel::Count(); }')"
run "a layer below that only app may include makes it needed" 0 "" $wiring "$(plant '[] { return Window::Width(); }')"
run "a function of the wiring file stands for its body" 1 \
  "$wiring:26: WalletServices.Count: its answer uses only core/Wallet.h, which core may include itself" \
  $wiring $'int OnlyCoins() { return Wallet::Coins(); }\n'"$(plant '&OnlyCoins')"
run "so a body that reaches a layer above makes the seam needed" 0 "" \
  $wiring "$(plant '[] { return CountedHere() + Wallet::Coins(); }')"
run "a function that calls itself is read once" 1 "$wiring:28: WalletServices.Count: its answer uses only core/Wallet.h," \
  $wiring $'int Again(int n) {\n  return n ? Again(n - 1) : Wallet::Coins();\n}\n'"$(plant '[] { return Again(2); }')"
run "a class of the wiring file counts as app" 0 "" \
  $wiring $'struct Counter {\n  int Count();\n};\n'"$(plant '[] { return Counter().Count() + Wallet::Coins(); }')"
run "members, strings and comments name no header" 1 "$wiring:25: WalletServices.Count: its answer uses only engine/core/Log.h," \
  $wiring "$(plant '[](Purse& p) { return p.Panel + p->Panel + Log::Lines("Panel::Show") /* Panel */; }')"
run "a setter called inside an answer belongs to it" 0 "" \
  $wiring "$(plant '[] { Wallet::SetLimit(Log::Lines()); return Panel::Count(); }')"
run "brackets in strings do not end the answer" 1 "$wiring:25: WalletServices.Count: its answer uses only engine/core/Log.h," \
  $wiring "$(plant '[] { return Log::Find("})"); }, .Shown = [] { return Panel::Count(); }')"
run "a function of an app/ header the wiring includes counts as app" 0 "" app/wiring/Shared.h 'int Told();' \
  $wiring '#include "app/wiring/Shared.h"' $wiring "$(plant '[] { return Told() + Wallet::Coins(); }')"
run "so does a namespace of it" 0 "" app/wiring/Helpers.h $'namespace Shared {\nint Told();\n}' \
  $wiring '#include "app/wiring/Helpers.h"' $wiring "$(plant '[] { return Shared::Told() + Wallet::Coins(); }')"
run "a header in no layer tells nothing" 0 "" $wiring '#include "support/Fake.h"' $wiring "$(plant '[] { return Fake::Count(); }')"

# app/wiring/ only connects: a relay between layers fails, and so does an answer of more than five lines.
run "a handler that raises another layer's event is a relay" 1 \
  "$wiring:25: Panel::ShownEvent is raised again as Wallet::ChangedEvent: a relay from ui to core; ui raises it itself" \
  $wiring $'void Relay() {\n  Panel::ShownEvent.add([](int n) { Wallet::ChangedEvent.invoke(n); });\n}'
run "an event of a parameter has the layer of the parameter's type" 1 "$wiring:25: panel->ShownEvent is raised again as" \
  $wiring $'void Relay(Panel* panel) {\n  panel->ShownEvent.add(this, [] { Wallet::ChangedEvent.invoke(); });\n}'
run "a handler of the wiring file stands for its body" 1 "$wiring:26: Panel::ShownEvent is raised again as Wallet::" \
  $wiring $'void Raise() { Wallet::ChangedEvent.invoke(); }\nvoid Relay() {\n  Panel::ShownEvent.add(&Raise);\n}'
run "raising an event of the same layer is no relay" 0 "" \
  $wiring $'void Relay() {\n  Panel::ShownEvent.add([] { Panel::MovedEvent.invoke(); });\n}'
run "a handler that only calls is no relay" 0 "" $wiring $'void Relay() {\n  Panel::ShownEvent.add([] { Wallet::Refresh(); });\n}'
lines() { local i; for ((i = 1; i <= $1; i++)); do printf '    int v%d = Panel::Count();\n' "$i"; done; }
run "a lambda of six lines of code fails at its first line" 1 \
  "$wiring:25: a lambda holds 6 lines of code, more than the 5 of an answer here" \
  $wiring "$(printf 'void Plant() {\n  WalletServices::Set({.Count = [] {\n%s\n    return v5;\n  }});\n}' "$(lines 5)")"
run "five lines are an answer still" 0 "" \
  $wiring "$(printf 'void Plant() {\n  WalletServices::Set({.Count = [] {\n%s\n    return v4;\n  }});\n}' "$(lines 4)")"
run "blank lines and comments do not count" 0 "" \
  $wiring "$(printf 'void Plant() {\n  Wallet::SetSource([] {\n    // Why.\n\n%s\n    /* more */\n    return v4;\n  });\n}' "$(lines 4)")"
run "a function that takes arguments is an answer" 1 "$wiring:24: Sum() holds 6 lines of code, more than the 5" \
  $wiring "$(printf 'int Sum(int n) {\n%s\n  return n + v5;\n}' "$(lines 5)")"
run "so is one that gives a value" 1 "$wiring:24: Count() holds 6 lines of code" \
  $wiring "$(printf 'int Count() {\n%s\n  return v5;\n}' "$(lines 5)")"
run "the lines of a lambda inside count for that lambda" 0 "" \
  $wiring "$(printf 'int Outer(int n) {\n  Wallet::SetSource([] {\n%s\n    return v2;\n  });\n  int x = n;\n  int y = x;\n  return y;\n}' "$(lines 2)")"
run "a function that takes and gives nothing connects at any length" 0 "" \
  $wiring "$(printf 'void ConnectMore() {\n%s\n}' "$(for i in 1 2 3 4 5 6 7 8 9 10; do printf '  Wallet::SetLimit(%d);\n' "$i"; done)")"
run "but decides nothing" 1 "$wiring:26: ConnectMore() connects and decides too (an if, for, while or switch)" \
  $wiring $'void ConnectMore() {\n  Wallet::SetLimit(1);\n  if (Panel::Count()) Wallet::SetLimit(2);\n}'
run "a decision in a lambda it gives is the lambda's" 0 "" \
  $wiring $'void ConnectMore() {\n  Wallet::SetSource([] {\n    if (Panel::Count()) return 1;\n    return 0;\n  });\n}'
base="" run "no rules is a bad call" 2 "cannot read the rules"

all_cases_passed
