/*
 * Writes ready-made strings into the texts of one save's panel; a text that is not set is skipped.
 */
#include "kit/popups/SaveInformation.h"

void SaveInformation::Init(const std::string& date, const std::string& collectionInfo, const std::string& money,
                           const std::string& diamonds) {
  if (dateText) dateText->text = date;
  if (collectionText) collectionText->text = collectionInfo;
  if (moneyText) moneyText->text = money;
  if (diamondText) diamondText->text = diamonds;
}
