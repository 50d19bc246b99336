// The wiring of a small tree: each seam here reaches a layer above its asker.
#include "app/wiring/Wiring.h"

#include "core/Wallet.h"
#include "core/WalletServices.h"
#include "engine/core/Log.h"
#include "engine/sdl/Window.h"
#include "ui/Panel.h"

namespace app {

int CountedHere() { return Panel::Count(); }

void ConnectWallet() {
  WalletServices::Set({
      .ShowPanel = [] { Panel::Show(Wallet::Coins()); },
      .Refresh = {},
      .Counted = &CountedHere,
  });
  Wallet::SetSource([] { return Panel::Count(); });
}

}  // namespace app
