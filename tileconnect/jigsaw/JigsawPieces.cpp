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

ui::GImage* Fill(ui::GComponent& root, int id, int count) {
  root.RemoveChildren();
  count = std::min(count, Side * Side);
  if (count <= 0) return nullptr;
  ui::GRoot* ui = ui::GRoot::Current();
  std::shared_ptr<const ui::PackageItem> picture = ui ? ui->Packages().GetItem("Game", PictureItem(id)) : nullptr;
  if (!picture) {
    engine::Log::Error("拼图图片不存在：" + PictureItem(id));
    return nullptr;
  }
  ui::GImage* newest = nullptr;
  for (int k = 0; k < count; ++k) {
    const auto x = static_cast<float>(PieceSize * (k % Side));
    const auto y = static_cast<float>(PieceSize * (k / Side));
    auto piece = std::make_unique<ui::GImage>();
    piece->SetItem(picture);
    piece->SetRegion(engine::RectF{x, y, PieceSize, PieceSize});
    piece->SetSize(PieceSize, PieceSize);
    piece->SetXY(x, y);
    piece->SetTouchable(false);
    newest = static_cast<ui::GImage*>(root.AddChild(std::move(piece)));
  }
  return newest;
}

}  // namespace pl::JigsawPieces
