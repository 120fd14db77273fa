// Contact sheet of the shared look, for checking by eye: a sample window built from the
// frame, buttons, coin counter and bars (left), and the board and block pieces in their
// controller states (right). Written to <build>/look_components.png; a few pixels are
// checked so a sheet that lost its images fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"
#include "ui/Package.h"
#include "ui/Transition.h"

namespace {

// Lays out pieces of the "Game" package on one offscreen picture, saves it as a PNG and samples a
// few pixels. Sheet places a component under the root and switches its controller pages; the
// single test fills three columns with it, then updates, draws, saves and reads back. The update
// must come before the drawing so that played transitions show their end. The sampled coordinates
// follow from the positions given to Put, so moving a sampled piece means moving its probe too.
class Sheet {
public:
  explicit Sheet(ui::GRoot& root) : root_(root) {}
  // Returns a plain pointer to a piece the root now owns, or null when the component cannot be
  // created. An empty title leaves the component's own text untouched.
  ui::GComponent* Put(std::string_view component, float x, float y, std::string_view title = {}) {
    auto obj = root_.Packages().CreateObject("Game", component);
    if (!obj) return nullptr;
    obj->SetXY(x, y);
    if (!title.empty()) obj->SetText(title);
    return static_cast<ui::GComponent*>(root_.AddChild(std::move(obj)));
  }
  // A null piece or missing controller is skipped silently, so a renamed controller shows up here
  // only as a wrong look on the sheet.
  void Page(ui::GComponent* c, std::string_view controller, int page) {
    if (c && c->GetController(controller)) c->GetController(controller)->SetSelectedIndex(page);
  }

private:
  ui::GRoot& root_;
};

// Shift 24 gives red, 16 green and 8 blue.
std::uint8_t Channel(std::uint32_t px, int shift) { return static_cast<std::uint8_t>((px >> shift) & 0xff); }

TEST(LookSheetTest, SharedComponentsOnOneSheet) {
  engine::Resources res(PAIRLINK_ASSET_DIR);
  // Three columns of 720 units; the second and third start their content at x 740 and 1460.
  auto renderer = engine::Renderer::CreateOffscreen(2160, 1280, res);
  ASSERT_TRUE(renderer);
  ui::GRoot root;
  root.SetWindowSize(2160, 1280);
  root.SetRenderer(renderer.get());
  root.Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
  ASSERT_TRUE(root.Packages().AddPackage("UI/Game"));
  Sheet s(root);

  // Left: a daily-gift window.
  ASSERT_TRUE(s.Put("BtmPanel", 0, 0, ""));
  // The assertion above used up Put's result, so the window is fetched again as the root's last
  // child.
  auto* frame = static_cast<ui::GComponent*>(root.GetChildAt(root.NumChildren() - 1));
  frame->GetChild("title")->SetText("每日礼包");
  s.Put("CoinBtn", 460, 40, "1280");
  for (int i = 0; i < 6; ++i) {
    // Three cells to a row: i = 4 gives column 1, row 1, so x = 266 and y = 510.
    float x = 70 + static_cast<float>(i % 3) * 196, y = 320 + static_cast<float>(i / 3) * 190;
    static const char* const kIcons[] = {"zp_jinbi_2", "mrqd_jl_ts", "zp_jinbi_3", "mrqd_jl_zd", "zp_jinbi_4", "jiangli_tubiao_xiayiguan_2"};
    static const char* const kAmounts[] = {"+50", "x1", "+80", "x1", "+150", "x1"};
    auto* cell = s.Put("ItemCell", x, y - 10, kAmounts[i]);
    cell->SetIcon(std::string("ui://Game/") + kIcons[i]);
  }
  auto* bar = static_cast<ui::GProgressBar*>(s.Put("ProgressBarGold", 140, 720));
  bar->SetMax(20);
  bar->SetValue(13);
  s.Put("BtnPrimary", 50, 800, "领取");
  s.Put("BtnVideo", 370, 800, "领取 x2");
  s.Put("BtnSecondary", 50, 930, "Home");
  s.Put("BtnOrange", 370, 930, "200");
  for (int i = 0; i < 3; ++i) {
    static const char* const kToggles[] = {"ToggleSound", "ToggleMusic", "ToggleVibrate"};
    static const char* const kNames[] = {"音效", "声音", "振动"};
    auto* t = s.Put(kToggles[i], 90 + static_cast<float>(i) * 120, 1110, kNames[i]);
    // The middle toggle is left off so that both states appear.
    static_cast<ui::GButton*>(static_cast<ui::GObject*>(t))->SetSelected(i != 1);
  }
  s.Put("BtnIcon", 460, 1110, "")->SetIcon("ui://Game/icon_home");
  s.Put("BtnIcon", 580, 1110, "")->SetIcon("ui://Game/icon_pause");

  // Right: tiles in the three sizes with their marks, lines, markers, flights, block cells.
  const float ox = 740;
  std::string pic;
  // Finds a picture series instead of naming one: the first id ending in "_01" that does not start
  // with "zjm", cut down to its prefix. The size check keeps that prefix from being empty.
  for (const auto& [id, item] : root.Packages().GetPackage("Game")->Items())
    if (id.size() > 3 && id.compare(id.size() - 3, 3, "_01") == 0 && id.rfind("zjm", 0) != 0) {
      pic = id.substr(0, id.size() - 3);
      break;
    }
  ASSERT_FALSE(pic.empty());
  // Used only to space the tiles; their real size comes from the "size" page. Rows start at y 30,
  // 164 (30 + 112 + 22) and 278.
  const float widths[] = {112, 92, 78};
  float y = 30;
  for (int mode = 0; mode < 3; ++mode) {
    float x = ox;
    for (int k = 0; k < 5; ++k) {
      auto* tile = s.Put("LLLBox", x, y);
      s.Page(tile, "size", mode);
      char name[64];
      // Numbers run on across the rows, 01 to 05, 06 to 10 and 11 to 15, so the series needs at
      // least fifteen pictures.
      std::snprintf(name, sizeof name, "ui://Game/%s_%02d", pic.c_str(), k + 1 + mode * 5);
      tile->SetIcon(name);
      if (k == 1) static_cast<ui::GButton*>(static_cast<ui::GObject*>(tile))->SetSelected(true);
      // The last row shows the bomb nearly burnt down, at 20 and on the other "_Model" page; the
      // first two rows stand at 70.
      if (k == 2) {
        s.Page(tile, "bomStatus", 1);
        static_cast<ui::GProgressBar*>(tile->GetChild("bar"))->SetValue(mode == 2 ? 20 : 70);
        s.Page(tile->GetChildAs<ui::GComponent>("bom"), "_Model", mode == 2 ? 1 : 0);
      }
      if (k == 3) s.Page(tile, "isCuizi", 1);
      if (k == 4) s.Page(tile, mode == 1 ? "IsCanTouch" : "isUFO", 1);
      x += widths[mode] + 8;
    }
    y += widths[mode] + 22;
  }
  // A three-run link over a 6 x 10 pitch, and a refused demonstration with markers.
  auto line = [&](const char* piece, float x0, float y0, float len, int model, float rot) {
    auto* p = s.Put(piece, x0, y0);
    s.Page(p, "model", model);
    if (std::string_view(piece) == "heng") p->SetWidth(len);
    else p->SetHeight(len);
    p->SetRotation(rot);
  };
  // Runs must meet end to start: 20 + 192 = 212 is where the vertical one begins, and 440 + 96 =
  // 536 is where the last one does.
  line("heng", ox + 20, 440, 192, 1, 0);
  line("shu", ox + 212, 440, 96, 1, 0);
  line("heng", ox + 212, 536, 96, 1, 0);
  line("heng", ox + 380, 420, 96, 0, 0);
  line("shu", ox + 476, 420, 120, 2, 0);
  // Turned by 180 degrees, it runs from ox + 476 back to ox + 326.
  line("heng", ox + 476, 540, 150, 2, 180);
  s.Put("Quan", ox + 476, 420, "1");
  auto* q2 = s.Put("Quan", ox + 476, 540, "2");
  s.Page(q2, "status", 0);
  s.Put("NO", ox + 476, 480);
  s.Put("YES", ox + 560, 470);
  // Flying pieces.
  s.Put("UFOCom", ox + 70, 640);
  s.Put("ChuiZi", ox + 220, 640);
  s.Put("hj_box", ox + 292, 592);  // placed by its top left corner
  s.Put("TimeStar", ox + 450, 640);
  s.Put("lightCom", ox + 590, 660);
  // Block cells: every colour, then the other statuses.
  for (int c = 0; c < 7; ++c) {
    auto* cell = s.Put("elsunit", ox + 20 + static_cast<float>(c) * 70, 800);
    s.Page(cell, "Status", 1);
    s.Page(cell, "color", c);
  }
  for (int st = 0; st < 7; ++st) {
    auto* cell = s.Put("elsunit", ox + 20 + static_cast<float>(st) * 70, 880);
    s.Page(cell, "Status", st);
    s.Page(cell, "color", 5);
    if (st == 0) s.Page(cell, "Tips", 1);
  }
  auto* fuse = static_cast<ui::GProgressBar*>(s.Put("ProgressBar", ox + 20, 980));
  fuse->SetMax(100);
  fuse->SetValue(35);
  s.Put("BtnPrimaryS", ox + 20, 1050, "领取");
  s.Put("BtnSecondaryS", ox + 250, 1050, "前往");
  s.Put("BtnVideoS", ox + 20, 1150, "x2");
  s.Put("BtnClose", ox + 260, 1150);

  // Third column: the prop bar in its four states, tabs, result stars, badges.
  const float tx = 1460;
  const char* const kProps[] = {"icon_prop_skip", "icon_prop_shuffle", "icon_prop_bomb", "icon_prop_hint"};
  // The loop value is the page index itself, so page 0 is not shown, while the icon table is read
  // from have - 1.
  for (int have = 1; have <= 4; ++have) {
    auto* prop = s.Put("PropBtn", tx + 40 + static_cast<float>(have - 1) * 160, 180, have == 4 ? "240" : "");
    prop->SetIcon(std::string("ui://Game/") + kProps[have - 1]);
    s.Page(prop, "have", have);
    if (have == 1) prop->GetChild("_IconLabel")->SetText("3");
    if (have == 2) {
      prop->GetChild("_TipsPanel")->SetText("使用提示道具");
      static_cast<ui::GComponent*>(prop->GetChild("_TipsPanel"))->GetChild("descLab")->SetText("免费使用");
    }
  }
  auto* tab1 = s.Put("TabBtn", tx + 80, 380, "日常");
  static_cast<ui::GButton*>(static_cast<ui::GObject*>(tab1))->SetSelected(true);
  s.Put("TabBtn", tx + 340, 380, "成就");
  for (int i = 0; i < 3; ++i) {
    auto* star = s.Put("StarPop", tx + 90 + static_cast<float>(i) * 160, i == 1 ? 500 : 530);
    // The third star is left unplayed on purpose: the last pixel check compares it with a played
    // one.
    if (i < 2) star->GetTransition("show")->Play();
  }
  s.Put("RedDot", tx + 300, 372);
  auto* task = s.Put("BtnIcon", tx + 100, 760, "");
  task->SetIcon("ui://Game/icon_gift");
  s.Put("RedDot", tx + 176, 756);
  auto* cell = s.Put("ItemCell", tx + 300, 720, "x45");
  cell->SetIcon("ui://Game/zjm_shop_sb_tb_sx");
  auto* cell2 = s.Put("ItemCell", tx + 490, 720, "x15");
  cell2->SetIcon("ui://Game/zjm_shop_sb_tb_xyg");
  for (int i = 0; i < 6; ++i) {
    static const char* const kAch[] = {"时光旅行", "大富翁", "复仇者", "超越未来", "扬帆起航", "消除大师"};
    auto* medal = s.Put("BtnIcon", tx + 20 + static_cast<float>(i) * 112, 980, "");
    medal->SetIcon(std::string("ui://Game/") + kAch[i]);
  }
  // Bars nearly empty: the nine-slice fill must still read as a rounded bar end.
  for (int i = 0; i < 3; ++i) {
    // No maximum is set here, so these values are measured against the one each bar is built with.
    static const float kValues[] = {3, 8, 15};
    auto* low = static_cast<ui::GProgressBar*>(s.Put("ProgressBar", tx + 20, 1120 + static_cast<float>(i) * 50));
    low->SetValue(kValues[i]);
    auto* fuseLow = static_cast<ui::GProgressBar*>(s.Put("FuseBar", tx + 500, 1130 + static_cast<float>(i) * 50));
    fuseLow->SetValue(kValues[i]);
  }
  root.Update(1.0f);  // transitions to their end

  renderer->Begin({0.42f, 0.62f, 0.86f, 1});
  root.Draw(*renderer);
  renderer->End();
  std::string out = std::string(PAIRLINK_BIN_DIR) + "/look_components.png";
  ASSERT_TRUE(renderer->SavePng(out));
  EXPECT_GT(std::filesystem::file_size(out), 50000u);

  // Panel face is cream, the primary button green, the coin gold, a tile face near white.
  std::uint32_t panel = renderer->ReadPixel(360, 280);
  EXPECT_GT(Channel(panel, 24), 240);
  EXPECT_GT(Channel(panel, 16), 220);
  std::uint32_t green = renderer->ReadPixel(200, 830);
  EXPECT_GT(Channel(green, 16), Channel(green, 24) + 40);
  std::uint32_t coin = renderer->ReadPixel(472, 78);
  EXPECT_GT(Channel(coin, 24), 200);
  EXPECT_LT(Channel(coin, 8), 140);
  std::uint32_t face = renderer->ReadPixel(static_cast<int>(ox) + 8, 100);
  // The background's blue is 0.86, about 219 of 255, so a missing tile would fall short of this
  // bound.
  EXPECT_GT(Channel(face, 8), 220);
  // This probe and the unplayed one below sit at the same spot within their stars, 64 units right
  // and 64 down from where each was put.
  std::uint32_t star = renderer->ReadPixel(static_cast<int>(tx) + 154, 594);
  EXPECT_GT(Channel(star, 24), 220) << "played star is gold";
  EXPECT_LT(Channel(star, 8), 120);
  std::uint32_t unplayed = renderer->ReadPixel(static_cast<int>(tx) + 474, 594);
  // The operands are promoted to int, so the difference can go negative before abs. Bare
  // background would fail: its red and blue lie about 112 apart.
  EXPECT_LT(std::abs(Channel(unplayed, 24) - Channel(unplayed, 8)), 50) << "unplayed star stays grey";
}

}  // namespace
