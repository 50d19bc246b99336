#include "core/save/SaveManagerAndroid.h"

void SaveManagerAndroid::Save(bool forceSaveToCloud) { SaveManagerBase::Save(forceSaveToCloud); }
