#include "core/web/CurrencyConverter.h"

bool CurrencyConverter::inited = false;

void CurrencyConverter::Init() { inited = true; }
