/*
 * Runs the cloud restore's refund at start, with no continuation.
 */
#include "app/startup/RefundStarter.h"

#include "core/cloud/CloudRestoreRefund.h"

void RefundStarter::start() { CloudRestoreRefund::StartGame(nullptr); }
