/*
 * Cuts a jigsaw picture into square images and lays them out under a root component. Fill adds the
 * collected pieces and FillHints the rest in grey; both go through AddPiece, so a hint and its
 * piece cover exactly the same spot.
 */
#include "tileconnect/jigsaw/JigsawPieces.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "ui/GComponent.h"
#include "ui/GImage.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::JigsawPieces {

std::string PictureItem(int id) { return "zjm_pt_bj_slt_" + std::to_string(id); }

namespace {

std::shared_ptr<const ui::PackageItem> Picture(int id) {
  ui::GRoot* ui = ui::GRoot::Current();
  std::shared_ptr<const ui::PackageItem> picture = ui ? ui->Packages().GetItem("Game", PictureItem(id)) : nullptr;
  if (!picture) engine::Log::Error("拼图图片不存在：" + PictureItem(id));
  return picture;
}

ui::GImage* AddPiece(ui::GComponent& root, const std::shared_ptr<const ui::PackageItem>& picture, int k) {
  // Column and row come from the remainder and quotient: k = 7 is column 2, row 1, so x = 230 and
  // y = 115. The same pair serves as cut region and as position.
  const auto x = static_cast<float>(PieceSize * (k % Side));
  const auto y = static_cast<float>(PieceSize * (k / Side));
  auto piece = std::make_unique<ui::GImage>();
  piece->SetItem(picture);
  piece->SetRegion(engine::RectF{x, y, PieceSize, PieceSize});
  piece->SetSize(PieceSize, PieceSize);
  piece->SetXY(x, y);
  piece->SetTouchable(false);
  // The root takes ownership; the returned pointer is good only while the child exists.
  return static_cast<ui::GImage*>(root.AddChild(std::move(piece)));
}

}  // namespace

ui::GImage* Fill(ui::GComponent& root, int id, int count) {
  // Emptied before the checks, so a count of 0 or a missing picture leaves no old pieces behind.
  root.RemoveChildren();
  count = std::min(count, Side * Side);
  if (count <= 0) return nullptr;
  std::shared_ptr<const ui::PackageItem> picture = Picture(id);
  if (!picture) return nullptr;
  ui::GImage* newest = nullptr;
  for (int k = 0; k < count; ++k) newest = AddPiece(root, picture, k);
  return newest;
}

int FillHints(ui::GComponent& root, int id, int from) {
  root.RemoveChildren();
  // A negative start means the whole picture: -1 becomes 0 and gives 25 hints, while 6 gives 19.
  from = std::max(from, 0);
  if (from >= Side * Side) return 0;
  std::shared_ptr<const ui::PackageItem> picture = Picture(id);
  if (!picture) return 0;
  for (int k = from; k < Side * Side; ++k) {
    ui::GImage* hint = AddPiece(root, picture, k);
    hint->SetGray(true);
    hint->SetAlpha(HintAlpha);
  }
  return Side * Side - from;
}

}  // namespace pl::JigsawPieces
