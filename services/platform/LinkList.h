#pragma once

// The link table lives in core/links/, where the interface's popups reach it too; this name stays for the
// services that include it from here.
#include "core/links/LinkList.h"
