/*
 * Runs the view of the board: it builds the layers, keeps a pool of tile buttons and turns taps
 * into matches. OnOpen first forgets the old view, then binds the children and builds the
 * containers that RebuildBoard fills. A tile tap goes to OnTileTap directly, and a tap beside the
 * tiles reaches it through OnBoardTap. The controller decides whether two tiles connect, while
 * this window keeps the selection, the drawing and the buttons. Callbacks check a life token that
 * is replaced whenever the view is forgotten.
 */
#include "tileconnect/ui/KuvGameWnd.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/EffectObject.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/UIUtil.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/LLLBox.h"
#include "ui/Controller.h"
#include "ui/Event.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Package.h"
#include "ui/Transition.h"

namespace pl {
namespace {

// A layer that is not opaque lets taps on its empty area pass to what lies beneath.
std::unique_ptr<ui::GComponent> MakeLayer(const char* name, float w, float h) {
  auto layer = std::make_unique<ui::GComponent>(ui::ObjectType::Component);
  layer->SetName(name);
  layer->SetSize(w, h);
  layer->SetOpaque(false);
  return layer;
}

}  // namespace

KuvGameWnd::KuvGameWnd() = default;
KuvGameWnd::~KuvGameWnd() = default;

void KuvGameWnd::OnOpen() {
  BaseWnd::OnOpen();
  ForgetView();
  BindChildren();
  BuildContainers();
}

void KuvGameWnd::OnShow() {
  if (ui::GComponent* view = GetView()) UIUtil::SetPage(view, "_Light", KuvData::LightMode());
  RefreshPropBar();
}

void KuvGameWnd::OnClose() {
  BaseWnd::OnClose();
  ForgetView();
}

// Runs both before binding and after closing. The new token comes first, so callbacks from the old
// view expire and those bound next belong to the new one. The buttons are only forgotten here,
// since they are children of the view and go with it.
void KuvGameWnd::ForgetView() {
  life_ = std::make_shared<int>(0);
  lines_.Forget();
  countdown_.Forget();
  fx_.Forget();
  props_.Forget();
  online_.reset();
  hint_.Forget();
  sparks_.Forget();
  pointer_.Forget();
  buttons_.clear();
  spare_.clear();
  fuse_.reset();
  fuseButton_ = selected_ = nullptr;
  root_ = stars_ = boxs_ = linesLayer_ = lvBox_ = nullptr;
  bigBg_ = nullptr;
  title_ = tipDesc_ = tipLab_ = tipRed_ = faguang_ = ufoRoot_ = nullptr;
  starBar_ = nullptr;
}

void KuvGameWnd::BindChildren() {
  ui::GComponent* view = GetView();
  if (!view) return;
  title_ = view->GetChild("title");
  tipDesc_ = view->GetChild("TipDesc");
  tipLab_ = view->GetChild("tipLab");
  tipRed_ = view->GetChild("_TipRedBtn");
  faguang_ = view->GetChild("faguang");
  ufoRoot_ = view->GetChild("ufo_root");
  bigBg_ = view->GetChild("_BigBg");
  lvBox_ = view->GetChildAs<ui::GComponent>("_LvBox");
  if (lvBox_) starBar_ = lvBox_->GetChildAs<ui::GProgressBar>("bar");
  if (ui::GObject* star = lvBox_ ? lvBox_->GetChild("star1") : nullptr) starScale_ = star->ScaleX();
  std::weak_ptr<void> alive = life_;
  countdown_.Bind(view, [this, alive] {
    if (alive.expired()) return;
    MsgBus::PostNil(MsgId::Pause);
    if (ctrl_) ctrl_->Pause();
  });
  props_.Bind(*view,
              {[this](PropButton& b) { OnPassProp(b); }, [this](PropButton& b) { OnRefashProp(b); },
               [this](PropButton& b) { OnBomProp(b); }, [this](PropButton& b) { OnTipProp(b); }},
              alive);
  online_ = std::make_unique<GameOnlineBtn>(view->GetChildAs<ui::GButton>("_LookAdsBtn"), CoinIcon(), CoinIconPos,
                                            view->GetController("_ShowCoin"));
}

// "root" (tiles and lines) and "stars" (markers) are plain layers over "_BigBg"; they are
// made here because their size follows the board of each level.
void KuvGameWnd::BuildContainers() {
  ui::GComponent* view = GetView();
  if (!view) return;
  auto root = MakeLayer("root", 0, 0);
  auto model = std::make_unique<ui::Controller>("Model");
  model->SetPages({"0", "1", "2"});
  root->AddController(std::move(model));
  auto boxs = MakeLayer("boxs", 0, 0);
  // Unlike the other layers this one catches taps in the gaps between tiles, which OnBoardTap then
  // gives to the nearest tile.
  boxs->SetOpaque(true);
  boxs_ = boxs.get();
  auto lines = MakeLayer("lines", 0, 0);
  lines->SetTouchable(false);
  linesLayer_ = lines.get();
  root->AddChild(std::move(boxs));
  root->AddChild(std::move(lines));
  auto stars = MakeLayer("stars", 0, 0);
  stars->SetTouchable(false);
  // The board above its well and below the prop bar and notices; the markers above all.
  const int at = bigBg_ ? view->GetChildIndex(bigBg_) + 1 : view->NumChildren();
  // The view takes ownership of the layers, so the members are plain pointers that ForgetView must
  // clear.
  root_ = static_cast<ui::GComponent*>(view->AddChildAt(std::move(root), at));
  stars_ = static_cast<ui::GComponent*>(view->AddChild(std::move(stars)));
  lines_.Attach(linesLayer_, stars_);
  std::weak_ptr<void> alive = life_;
  boxs_->OnClick([this, alive](ui::EventContext& ctx) {
    if (!alive.expired()) OnBoardTap(ctx.position);
  });
}

int KuvGameWnd::CurrentLevel() const { return KuvLevelData::CurrentLevel(); }

// The controller is borrowed, not owned, and must outlive its use here. It is stored before the
// window opens, so code run by opening can already reach it.
void KuvGameWnd::Bind(KuvPlayCtrl& ctrl) {
  ctrl_ = &ctrl;
  if (!IsCreated()) Open();
}

// The cast gives null when the button carries no tile, as with a pooled button whose data was
// cleared, so callers must check the result.
LLLBox* KuvGameWnd::TileOf(const ui::GButton& button) const {
  const std::any& data = const_cast<ui::GButton&>(button).Data();
  if (const auto* tile = std::any_cast<LLLBox*>(&data)) return *tile;
  return nullptr;
}

ui::GButton* KuvGameWnd::ButtonAt(int x, int y) const {
  for (ui::GButton* b : buttons_)
    if (const LLLBox* t = TileOf(*b); t && t->X == x && t->Y == y) return b;
  return nullptr;
}

// Reuses a parked button before creating one. A new button belongs to the "boxs" layer, and the
// result is null when there is no root, no layer or no such component.
ui::GButton* KuvGameWnd::TakeButton() {
  if (!spare_.empty()) {
    ui::GButton* b = spare_.back();
    spare_.pop_back();
    return b;
  }
  ui::GRoot* root = ui::GRoot::Current();
  if (!root || !boxs_) return nullptr;
  std::unique_ptr<ui::GButton> made = root->Packages().Create<ui::GButton>("Game", "LLLBox");
  if (!made) return nullptr;
  ui::GButton* button = made.get();
  boxs_->AddChild(std::move(made));
  return button;
}

void KuvGameWnd::PlaceButton(ui::GButton& button, const LLLBox& tile) {
  const ui::Vec2 p = Geometry().CellPos(tile.X, tile.Y);
  button.SetXY(p.x, p.y);
  // Automation names a tile by its cell: "GameWnd/root/boxs/3_5".
  button.SetName(std::to_string(tile.X) + "_" + std::to_string(tile.Y));
}

// Turns all current buttons back into spares, then dresses one for each tile. On a new board the
// old tiles are released to the controller; on a reshuffle they are kept, because the same tiles
// are placed again.
void KuvGameWnd::RebuildBoard(const std::vector<LLLBox*>& tiles, int width, int height, bool reshuffle) {
  if (!boxs_) return;
  // Going backwards keeps the order, because the pool is taken from its end: buttons A, B, C are
  // stored as C, B, A, and the next board takes A first.
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    ui::GButton* b = *it;
    if (LLLBox* t = TileOf(*b); t && !reshuffle && ctrl_) ctrl_->ReleaseTile(t);
    ParkButton(*b);
    // Without this a spare button would still point at a tile that may have been released.
    b->SetData(std::any());
    spare_.push_back(b);
  }
  buttons_.clear();
  ++board_;
  selected_ = nullptr;
  countdown_.FlyIn(CurrentLevel());
  hint_.ResetIdle();
  ClearHint();
  fuse_.reset();
  fuseButton_ = nullptr;
  // The mode picks the page here and the gap and margin below, so it is held within the known
  // modes; with no controller it is 0.
  const int mode = std::clamp(ctrl_ ? ctrl_->SizeModeValue() : 0, 0, SizeMode::Count - 1);
  UIUtil::SetPage(GetView(), "Model", mode);
  UIUtil::SetPage(root_, "Model", mode);
  UIUtil::SetPage(GetView(), "yindao", GuideActive() ? 1 : 0);

  BoardGeometry g = BoardGeometry::ForMode(mode, width, height);
  bool hammer = false;
  bool ufo = false;
  std::weak_ptr<void> alive = life_;
  for (LLLBox* tile : tiles) {
    ui::GButton* b = TakeButton();
    if (!b) continue;
    // A bomb tile goes to the front, the others to the back. There is room for one fuse only, so
    // with several bomb tiles the last one holds it.
    if (tile->_BomTime > 0) {
      boxs_->AddChildToFront(b);
      fuse_.emplace(*tile);
      fuseButton_ = b;
      if (auto* fuseBar = b->GetChildAs<ui::GProgressBar>("bar")) {
        fuseBar->SetMax(100);
        fuseBar->SetValue(100);
      }
      UIUtil::SetPage(b->GetChildAs<ui::GComponent>("bom"), "_Model", 0);
      OfferTip(PrefKeys::BomTipWnd, MsgId::OpenBomTipWnd);
    } else {
      boxs_->SendToBack(b);
    }
    b->SetData(tile);
    // Our tap handler alone: selection is set by the board, not toggled by the button.
    b->ClearListeners(ui::EventType::Click);
    b->OnClick([this, alive, b](ui::EventContext& ctx) {
      if (alive.expired()) return;
      ctx.StopPropagation();
      OnTileTap(*b);
    });
    b->SetSelected(false);
    UIUtil::SetPage(b, "size", mode);
    UIUtil::SetPage(b, "IsCanTouch", 0);
    b->SetTouchable(true);
    // Read after the size page is set, so the width is the one the background has in this mode.
    // The geometry is passed on before the button is placed, as the position depends on it.
    if (ui::GObject* bg = b->GetChild("bg")) g.tileWidth = static_cast<int>(bg->Width());
    lines_.SetGeometry(g);
    PlaceButton(*b, *tile);
    b->SetIcon("");
    b->SetIcon("ui://Game/" + tile->_ImgName());
    b->SetPivot(0.5f, 0.5f);
    // A pooled button may still have the scale, alpha or rotation of an earlier animation, so all
    // of them start afresh.
    b->SetScale(1, 1);
    b->SetAlpha(1);
    b->SetRotation(0);
    buttons_.push_back(b);
    UIUtil::SetPage(b, "bomStatus", tile->_BomTime > 0 ? 1 : 0);
    UIUtil::SetPage(b, "isCuizi", tile->isCuizi ? 1 : 0);
    UIUtil::SetPage(b, "isUFO", tile->isUFO ? 1 : 0);
    hammer = hammer || tile->isCuizi;
    ufo = ufo || tile->isUFO;
  }
  lines_.SetGeometry(g);
  if (hammer) OfferTip(PrefKeys::CuiziTipWnd, MsgId::OpenCuiziTipsWnd);
  if (ufo) OfferTip(PrefKeys::UFOTipWnd, MsgId::OpenUFOTipsWnd);
  const ui::Vec2 size = g.Size();
  // All four layers get the same size, so a board position means the same point in each of them.
  for (ui::GComponent* c : {root_, boxs_, linesLayer_, stars_}) c->SetSize(size.x, size.y);
  EntryAnimation(reshuffle);
  // Done last, when the new buttons are in place.
  if (ctrl_) {
    ctrl_->Meter().MarkDirty();
    ctrl_->Meter().Refresh(this);
  }
}

// A reshuffle uses the fade and grow of kind 0; a new board picks its kind at random, and one kind
// serves the whole board. The tweens hang on the life of each button, so they end with it.
void KuvGameWnd::EntryAnimation(bool reshuffle) {
  ui::TweenManager* tw = UIUtil::Tweens();
  if (!tw) return;
  const int kind = reshuffle ? 0 : UIUtil::RandomInt(0, 3);
  for (ui::GButton* b : buttons_) {
    tw->Kill(b);
    // Kept before the last kind moves the button, since it is where the flight ends.
    const ui::Vec2 home{b->X(), b->Y()};
    std::weak_ptr<void> life = b->LifeToken();
    if (kind == 0) {
      b->SetAlpha(0);
      b->SetScale(0, 0);
      const float d = UIUtil::RandomFloat(0.3f, 1.0f);
      tw->Scale(*b, {1, 1}, d).SetDelay(0.1f).SetTarget(b).SetLife(life);
      tw->Fade(*b, 1, d).SetDelay(0.1f).SetTarget(b).SetLife(life);
    } else if (kind == 1) {
      const float d = UIUtil::RandomFloat(0.2f, 1.2f);
      const float delay = UIUtil::RandomFloat(0.2f, 0.5f);
      if (UIUtil::RandomInt(0, 50) < 9) {
        b->SetRotation(static_cast<float>(UIUtil::RandomInt(-90, 90)));
        tw->Rotate(*b, 0, d).SetDelay(delay).SetEase(ui::EaseType::BackOut).SetTarget(b).SetLife(life);
      }
      b->SetScale(0, 0);
      tw->Scale(*b, {1, 1}, d).SetDelay(delay).SetEase(ui::EaseType::BackOut).SetTarget(b).SetLife(life);
    } else {
      // Stacks the tiles in the middle of the board: with a board 600 wide and a half tile of 56,
      // they start at x 244.
      b->SetXY(root_->Width() / 2 - static_cast<float>(Geometry().Half()),
               root_->Height() / 2 - static_cast<float>(Geometry().Half()));
      tw->Move(*b, home, 0.6f).SetDelay(0.2f).SetTarget(b).SetLife(life);
    }
  }
  // After a reshuffle the layers keep the scale and place of the last full build.
  if (!reshuffle) FitBoard();
}

// Scales the board to fit the well without distorting it, using the smaller ratio: a well of 700
// by 900 and a board of 1000 by 1000 give 0.7 and 0.9, so 0.7. There is no upper limit, so a small
// board is enlarged.
void KuvGameWnd::FitBoard() {
  if (!root_ || !stars_) return;
  float s = 1;
  if (bigBg_ && root_->Width() > 0 && root_->Height() > 0)
    s = std::min(bigBg_->Width() / root_->Width(), bigBg_->Height() / root_->Height());
  const ui::Vec2 centre = bigBg_ ? ui::Vec2{bigBg_->X() + bigBg_->Width() / 2, bigBg_->Y() + bigBg_->Height() / 2}
                                 : ui::Vec2{360, 640};
  for (ui::GComponent* c : {root_, stars_}) {
    // The pivot also serves as the anchor, so the position set next is that of the centre.
    c->SetPivot(0.5f, 0.5f, true);
    c->SetXY(centre.x, centre.y);
    c->SetScale(s, s);
  }
}

// The first tap selects, and a second on another tile tries the pair. Different pictures or a
// failed match move the selection to the tile tapped last, so the player can go on from there.
// Tapping the selected tile again keeps it selected.
void KuvGameWnd::OnTileTap(ui::GButton& button) {
  hint_.ResetIdle();
  if (!ctrl_) return;
  ctrl_->SetState(PlayState::Start);
  if (!selected_ || selected_ == &button) {
    selected_ = &button;
    button.SetSelected(true);
    boxs_->AddChildToFront(&button);
    return;
  }
  boxs_->AddChildToFront(&button);
  LLLBox* a = TileOf(*selected_);
  LLLBox* b = TileOf(button);
  if (!a || !b) return;
  if (a->_ImgIndex != b->_ImgIndex) {
    selected_->SetSelected(false);
    selected_ = &button;
    button.SetSelected(true);
    return;
  }
  // The last tutorial pair ends the tutorial as it is posted; its tiles still belong to it.
  tutorialPair_ = GuideActive();
  MsgBus::PostNil(MsgId::KUVGuideUpdate);
  CellPath path;
  if (ctrl_->Match(*a, *b, path, false, true)) {
    hint_.ResetIdle();
    ClearHint();
    int horizontal = 0;
    int vertical = 0;
    lines_.Link(path, horizontal, vertical, false, 0, true, 0.5f);
    DrawSparks(path);
    // The selection is cleared before the pair is handled and removed, so it never points at a
    // button on its way out; the local copy keeps the first tile within reach.
    ui::GButton* first = selected_;
    selected_ = nullptr;
    AfterPair(horizontal, vertical);
    RemoveButton(*first, true);
    RemoveButton(button, true);
    tutorialPair_ = false;
    MsgBus::PlayClipSound("KUV_消除方块", 1);
    return;
  }
  tutorialPair_ = false;
  if (CurrentLevel() <= RedTipMaxLevel) {
    if (tipRed_) tipRed_->SetTextKey("不允许连接超过三条线的方块!");
    if (ui::Transition* t = GetView()->GetTransition("_ShowRedTip")) t->Play();
    CellPath route;
    // Asks again with other flags for a route to show on the early levels. It is drawn only when
    // it has at least two points, as a line needs.
    if (ctrl_->Match(*a, *b, route, true, false) && route.size() > 1) ShowDemonstration(route);
  }
  MsgBus::PlayClipSound("KUV_连错线", 1);
  if (ui::TweenManager* tw = UIUtil::Tweens()) tw->Shake(*GetView(), 3, 0.5f).SetEase(ui::EaseType::BackInOut);
  selected_->SetSelected(false);
  selected_ = &button;
  button.SetSelected(true);
}

// Draws the route of a refused pair and blocks all input for one second, so no tap can change the
// board under the lines. The timer then gives input back and clears both lines and markers.
void KuvGameWnd::ShowDemonstration(const CellPath& path) {
  int horizontal = 0;
  int vertical = 0;
  const float step = GuideActive() ? 0.1f : 0.05f;
  lines_.Link(path, horizontal, vertical, true, 2, false, step);
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  root->SetTouchable(false);
  std::weak_ptr<void> alive = life_;
  root->Tweens().DelayedCall(1).SetLife(alive).OnComplete([this](ui::GTweener&) {
    if (ui::GRoot* r = ui::GRoot::Current()) r->SetTouchable(true);
    lines_.ReleaseAll();
    lines_.ClearMarkers();
  });
}

// Picks the touchable tile whose centre is nearest, leaving out the selected one. There is no
// distance limit, so a tap in a wide empty area still finds a tile; with no candidate nothing
// happens.
void KuvGameWnd::OnBoardTap(ui::Vec2 rootPoint) {
  if (!boxs_) return;
  // Button positions are local to the layer, which FitBoard may have scaled, so the tap is
  // converted before distances are measured.
  const ui::Vec2 local = boxs_->RootToLocal(rootPoint);
  ui::GButton* best = nullptr;
  float bestDist = 0;
  const float half = static_cast<float>(Geometry().Half());
  for (ui::GButton* b : buttons_) {
    if (b == selected_ || !b->Touchable()) continue;
    // Positions are top left corners: a tile at x 100 with a half width of 56 has its centre at
    // 156.
    const float dx = b->X() + half - local.x;
    const float dy = b->Y() + half - local.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (!best || d < bestDist) {
      best = b;
      bestDist = d;
    }
  }
  if (!best) return;
  OnTileTap(*best);
  // The tap may have matched and removed this button, so it is looked up in the list again before
  // it is marked as selected.
  if (std::find(buttons_.begin(), buttons_.end(), best) != buttons_.end() && best == selected_)
    best->SetSelected(true);
}

// The half width is in the button's own units; the conversion to root space adds the scale of the
// board.
ui::Vec2 KuvGameWnd::TileCentreRoot(const ui::GButton& button) const {
  const float half = static_cast<float>(Geometry().Half());
  return button.LocalToRoot({half, half});
}

// Plays an effect above the board for the given number of seconds. A missing root or a failed load
// just means no effect.
void KuvGameWnd::PlayEffect(const char* path, ui::Vec2 rootPos, float scale, float life) {
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  std::unique_ptr<EffectObject> fx = EffectObject::Load(path);
  if (!fx) return;
  // The root owns the effect from here on, and the plain pointer is valid only while the effect
  // lives.
  EffectObject* placed = static_cast<EffectObject*>(root->AddChild(std::move(fx)));
  placed->SetXY(rootPos.x, rootPos.y);
  placed->SetScale(scale, scale);
  placed->SetTouchable(false);
  UIUtil::SetLayer(*placed, ScreenInfo::FlyLayer);
  placed->SetActive(true);
  // The timer is tied to the effect's own life, so if the effect goes earlier, Dispose is not
  // called on a dead object.
  std::weak_ptr<void> token = placed->LifeToken();
  root->Tweens().DelayedCall(life).SetLife(token).OnComplete([placed](ui::GTweener&) { placed->Dispose(); });
}

}  // namespace pl
