/*
 * Rotates native ads among the networks that support them and hands back the action of the one
 * shown. Construction initialises the networks, keeps the supported ones and starts their loading;
 * Show then fills the given widgets, and OnUpdate passes each update on.
 */
#include "services/ads/QorvexaNativeWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/INetworkNative.h"
#include "services/ads/NetworksFactory.h"

QorvexaNativeWrapper::QorvexaNativeWrapper(int nativeMinimalShowRate) : NativeMinimalShowRate(nativeMinimalShowRate) {
  for (AdNetwork network : networksQueue) {
    if (_networkWrappers.contains(network)) continue;
    NetworkSingleton* shared = NetworksFactory::GetWrapperFor(network);
    INetworkNative* native = shared->GetNative();
    native->OnInitNative();
    if (native->IsSupported()) _networkWrappers.emplace(network, shared);
  }
  for (auto& [network, shared] : _networkWrappers) shared->GetNative()->LoadNative();
}

std::function<void()> QorvexaNativeWrapper::Show(engine::ui::Image* icon, engine::Text* label) {
  const double now = engine::Time::time();
  // Too soon after the last ad, the widgets stay untouched and the same action is returned; the
  // very low initial time lets the first call through.
  if (now - _lastTimeShown < NativeMinimalShowRate) return _lastReturnedAction;
  const int count = static_cast<int>(networksQueue.size());
  for (int tries = 0; tries < count; ++tries) {
    const AdNetwork network = networksQueue[static_cast<std::size_t>(_currentNetwork % count)];
    // Advances past skipped networks too: if the first isn't loaded, the second shows and the next
    // call starts with the first again.
    ++_currentNetwork;
    auto found = _networkWrappers.find(network);
    if (found == _networkWrappers.end()) continue;
    INetworkNative* native = found->second->GetNative();
    if (!native->IsSupported() || !native->IsNativeLoaded()) continue;
    engine::Log::infof("Show native: {}", AdNetworkName(network));
    _lastTimeShown = now;
    _lastReturnedAction = native->ShowNative(icon, label);
    return _lastReturnedAction;
  }
  return {};
}

void QorvexaNativeWrapper::OnUpdate() {
  for (auto& [network, shared] : _networkWrappers) shared->GetNative()->OnUpdateNative();
}
