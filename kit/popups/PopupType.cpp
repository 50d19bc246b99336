/*
 * Matches a popup against a type by class, subclass or borne name; null matches nothing in IsA.
 */
#include "kit/popups/PopupType.h"

#include "kit/popups/BasePopup.h"

bool PopupType::IsA(const BasePopup* popup) const {
  return popup && IsAType(popup) && (!ByName || FullName == popup->type_name());
}

bool PopupType::Is(const BasePopup& popup) const {
  return std::type_index(typeid(popup)) == Type && FullName == popup.type_name();
}
