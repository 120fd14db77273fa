// The pieces of a jigsaw picture as images: the picture "zjm_pt_bj_slt_" + ID of package "Game"
// is a 575 x 575 square of 5 x 5 pieces; each collected piece is cut from it and laid at its
// own place, in reading order (row 0 left to right, then row 1, ...).
#pragma once
#include <string>

namespace ui {
class GComponent;
class GImage;
}  // namespace ui

namespace pl::JigsawPieces {

inline constexpr int Side = 5;
inline constexpr int PieceSize = 115;

std::string PictureItem(int id);
// Empties `root` and adds the first `count` pieces (at most 25) of picture `id`. Answers the
// newest piece, or nullptr when none was added (no pieces, or the picture is missing: logged).
ui::GImage* Fill(ui::GComponent& root, int id, int count);

}  // namespace pl::JigsawPieces
