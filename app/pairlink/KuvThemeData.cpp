/*
 * Adapts the tile-connect game's static level and jigsaw data to the IThemeData interface. It
 * holds no state: calls go straight through, apart from flags turned into bool and prices looked
 * up in a table.
 */
#include "app/pairlink/KuvThemeData.h"

#include "framework/tables/BgImagesManager.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"

namespace pl {

int KuvThemeData::CurrentLevel() const { return KuvLevelData::CurrentLevel(); }
int KuvThemeData::SetCount() const { return KuvLevelData::SetCount(); }
std::string KuvThemeData::SetName(int i) const { return KuvLevelData::SetName(i); }
int KuvThemeData::UnlockLevel(int i) const { return KuvLevelData::UnlockLevel(i); }
// The level data keeps this flag as a number; only 1 means bought, and other values read as not
// bought.
bool KuvThemeData::Bought(int i) const { return KuvLevelData::Bought(i) == 1; }
bool KuvThemeData::InRotation(int i) const { return KuvLevelData::InRotation(i) == 1; }
void KuvThemeData::ToggleRotation(int i) { KuvLevelData::ToggleRotation(i); }
void KuvThemeData::Buy(int i) { KuvLevelData::Buy(i); }
int KuvThemeData::Price(int i) const { return KuvLevelData::Price(i); }
int KuvThemeData::AvailableCount() const { return KuvLevelData::AvailableCount(); }
void KuvThemeData::StoreLists() { KuvLevelData::StoreLists(); }

int KuvThemeData::BackgroundCount() const { return KuvJigsawData::BackgroundSlots; }
int KuvThemeData::BackgroundState(int a) const { return KuvJigsawData::BackgroundState(a); }

int KuvThemeData::BackgroundPrice(int a) const {
  // Backgrounds count from 0 here but table ids from 1, so background 0 reads row 1. A background
  // without a row costs 0.
  const BgImages* row = BgImagesManager::instance().GetSingleData(a + 1);
  return row ? row->_Params : 0;
}

void KuvThemeData::SelectBackground(int a) { KuvJigsawData::SelectBackground(a); }

}  // namespace pl
