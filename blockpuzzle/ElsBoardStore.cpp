/*
 * Turns the board into one preference string and back. Save builds its text from the values the
 * board reports, and Restore hands the stored text to FromText, which applies the pairs one at a
 * time through the board, so a damaged pair costs only its own cell. NewBoard drops the stored
 * text together with the marks on the board.
 */
#include "blockpuzzle/ElsBoardStore.h"

#include <map>

#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsHint.h"
#include "engine/Log.h"
#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl {

std::string ElsBoardStore::ToText(const ElsBoardModel& board) {
  std::map<int, int> values;
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) values.emplace(cell, board.SaveValue(cell));
  return JsonUtil::toJson(Serialization<int, int>(std::move(values)));
}

int ElsBoardStore::FromText(ElsBoardModel& board, std::string_view text) {
  const auto map = JsonUtil::fromJson<Serialization<int, int>>(text);
  if (!map) {
    // The JSON reader has logged bad text already; "null" reads as no value without a line.
    if (text == "null") engine::Log::Error("ZfxDic 数据有问题：null");
    return -1;
  }
  int set = 0;
  int bad = 0;
  for (const auto& [key, value] : map->ToDictionary()) {
    if (board.RestoreValue(key, value)) ++set;
    else ++bad;
  }
  if (bad > 0) engine::Log::Error("ZfxDic 数据有问题，跳过格子数：" + std::to_string(bad));
  return set;
}

void ElsBoardStore::Save(const ElsBoardModel& board) {
  PlayerPrefsMgr::SetString(std::string(PrefKeys::ZfxDic), ToText(board));
}

void ElsBoardStore::Restore(ElsBoardModel& board) {
  const std::string text = PlayerPrefsMgr::GetString(std::string(PrefKeys::ZfxDic));
  // Returning here keeps an empty string away from the JSON reader, which logs text it cannot
  // parse.
  if (text.empty()) return;
  FromText(board, text);
}

void ElsBoardStore::NewBoard(ElsBoardModel& board) {
  // A hint countdown set after this call already uses the raised count.
  ElsHint::CountNewBoard();
  PlayerPrefsMgr::DeleteKey(std::string(PrefKeys::ZfxDic));
  board.ClearAll();
}

}  // namespace pl
