// The pieces of a jigsaw picture as images: the picture "zjm_pt_bj_slt_" + ID of package "Game"
// is a 575 x 575 square of 5 x 5 pieces; each collected piece is cut from it and laid at its
// own place, in reading order (row 0 left to right, then row 1, ...). The pieces still to be
// won show as a faded grey hint of the picture, so the player sees what completing it gives.
#pragma once
#include <string>

namespace ui {
class GComponent;
class GImage;
}  // namespace ui

namespace pl::JigsawPieces {

inline constexpr int Side = 5;
inline constexpr int PieceSize = 115;
inline constexpr float HintAlpha = 0.4f;

std::string PictureItem(int id);
// Empties `root` and adds the first `count` pieces (at most 25) of picture `id`. Answers the
// newest piece, or nullptr when none was added (no pieces, or the picture is missing: logged).
ui::GImage* Fill(ui::GComponent& root, int id, int count);
// Empties `root` and adds grey hints of pieces `from` … 24 of picture `id`; answers how many.
int FillHints(ui::GComponent& root, int id, int from);

}  // namespace pl::JigsawPieces
