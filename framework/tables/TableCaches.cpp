/*
 * Empties the table singletons so that each loads its rows again on next use; row pointers
 * obtained earlier dangle after this call.
 */
#include "framework/tables/TableCaches.h"

#include "framework/tables/BgImagesManager.h"
#include "framework/tables/EffectTableMgr.h"
#include "framework/tables/ImagesManager.h"
#include "framework/tables/SoundTableMgr.h"
#include "framework/tables/TaskTableMgr.h"

namespace pl {

void ClearTableCaches() {
  EffectTableMgr::Instance().Clear();
  SoundTableMgr::Instance().Clear();
  TaskTableMgr::Instance().Clear();
  BgImagesManager::instance().Clear();
  ImagesManager::instance().Clear();
}

}  // namespace pl
