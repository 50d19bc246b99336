/*
 * An empty type that reaches the log through core/Money.h.
 */
#pragma once

#include "core/Money.h"

struct Panel {};
