/*
 * Shows the jigsaw units in a list, with a header for the unit in view and a reveal of the newest
 * piece. Setup() arms the reveal, OnOpen caches the view's children and installs the list
 * callbacks, and OnShow sets current_ before it fills the list, because RenderItem uses it to tell
 * locked units from open ones. Rendering the current unit starts an armed reveal. header_ follows
 * the scrolling and also decides which unit's gift is opened. OnClose posts the next step from
 * continue_.
 */
#include "tileconnect/jigsaw/JigsawWnd.h"

#include <string>

#include "economy/CoinMgr.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/PopTxt.h"
#include "framework/locale/LocaleText.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/tables/PtUnit.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/jigsaw/AutoUnlockBgWnd.h"
#include "tileconnect/jigsaw/JigsawPieces.h"
#include "tileconnect/jigsaw/PtRewardWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GImage.h"
#include "ui/GList.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

// Answers nullptr for an index outside the table, which also covers an empty table, so callers
// test the pointer instead of the range.
const PtUnit* UnitAt(int index) {
  const auto& units = KuvJigsawData::Units();
  return index >= 0 && index < static_cast<int>(units.size()) ? &units[static_cast<std::size_t>(index)] : nullptr;
}

std::string ThemeDotKey() { return std::string(PrefKeys::OpenTheme20Lv); }

}  // namespace

// Both child windows exist from the start because RewardWnd() and UnlockWnd() return references to
// them.
JigsawWnd::JigsawWnd() : reward_(std::make_unique<PtRewardWnd>()), unlock_(std::make_unique<AutoUnlockBgWnd>()) {}

JigsawWnd::~JigsawWnd() {
  // The address of revealKey_ identifies the tween, so the tween has to go before that address
  // stops being valid.
  if (ui::GRoot* root = ui::GRoot::Current()) root->Tweens().Kill(&revealKey_);
}

void JigsawWnd::Setup(int v) {
  // Armed only when a piece was really granted; Setup(0) also clears a reveal left over from
  // before.
  reveal_ = v == 1 && KuvJigsawData::GotPiece();
  continue_ = false;
}

bool JigsawWnd::IsRevealing() const {
  ui::GRoot* root = ui::GRoot::Current();
  return root && root->Tweens().IsTweening(&revealKey_);
}

void JigsawWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;
  // Wires a button to a member function. A missing button is logged and comes back as nullptr,
  // which is why the cached pointers are tested before use.
  auto bind = [&](const char* name, void (JigsawWnd::*action)()) {
    auto* b = view->GetChildAs<ui::GButton>(name);
    if (!b) {
      engine::Log::Error("PtGameWnd 缺少子对象：" + std::string(name));
      return b;
    }
    b->OnClick([this, life, action](ui::EventContext&) {
      if (!life.expired()) (this->*action)();
    });
    return b;
  };
  giftBtn_ = bind("_PtLibaoBtn", &JigsawWnd::OnGift);
  giftBar_ = giftBtn_ ? giftBtn_->GetChildAs<ui::GProgressBar>("bar") : nullptr;
  if (giftBar_) giftBar_->SetMax(static_cast<float>(PtUnit::_MaxNum));
  freeBtn_ = view->GetChildAs<ui::GButton>("_FreeBtn");
  if (freeBtn_) {
    freeBtn_->OnClick([](ui::EventContext&) { MsgBus::PostNil(MsgId::OpenFreeCoins); });
    if (ui::GObject* desc = freeBtn_->GetChild("_DescLab")) desc->SetTextKey("免费[大]");
  }
  themeBtn_ = bind("_ThemeBtn", &JigsawWnd::OnTheme);
  if (themeBtn_) themeBtn_->SetTextKey("主题");
  continueBtn_ = bind("_ContinueBtn", &JigsawWnd::OnContinue);
  if (continueBtn_) continueBtn_->SetTextKey("继续");
  backBtn_ = bind("_BackBtn", &JigsawWnd::OnBack);
  stageLab_ = view->GetChild("_StageLab");
  list_ = view->GetChildAs<ui::GList>("_List");
  if (!list_) {
    engine::Log::Error("PtGameWnd 缺少子对象：_List");
    return;
  }
  // Installed during open, so it is in place when OnShow sets the number of items.
  list_->SetItemRenderer([this, life](int index, ui::GObject& item) {
    if (!life.expired()) RenderItem(index, item);
  });
  list_->On(ui::EventType::ScrollEnd, [this, life](ui::EventContext&) {
    if (!life.expired()) OnScrollEnd();
  });
}

void JigsawWnd::OnShow() {
  ui::GComponent* view = GetView();
  if (ui::GObject* title = view->GetChild("title"))
    title->SetTextKeyFormat("Lv.{0}", {std::to_string(KuvLevelData::CurrentLevel())});
  // What one free-coins video pays, as the coin module pays it.
  if (freeBtn_) freeBtn_->SetTitle("+" + std::to_string(CoinMgr::FreeCoinsAmount()));
  RefreshThemeDot();
  // Needed before SetNumItems: RenderItem compares each index with current_ for locking and for
  // the reveal.
  current_ = KuvJigsawData::CurrentUnitIndex();
  header_ = current_;
  if (list_) {
    list_->SetNumItems(static_cast<int>(KuvJigsawData::Units().size()));
    list_->ScrollToView(current_);
  }
  RefreshHeader();
}

void JigsawWnd::OnClose() {
  BaseWnd::OnClose();
  // These point into the view that has just been closed, so they are cleared; OnScrollEnd and the
  // refresh methods treat null as nothing to do.
  giftBtn_ = freeBtn_ = themeBtn_ = continueBtn_ = backBtn_ = nullptr;
  giftBar_ = nullptr;
  stageLab_ = nullptr;
  list_ = nullptr;
  // Taken and cleared before posting, so a handler that opens this window again starts with
  // continue_ false.
  const bool goOn = continue_;
  continue_ = false;
  if (goOn) MsgBus::PostInt(MsgId::OpenKUV, 1);
  else MsgBus::PostNil(MsgId::OpenMain);
}

void JigsawWnd::OnContinue() {
  // Set before Close(), because OnClose reads it to choose between the next level and the main
  // window.
  continue_ = true;
  Close();
}

void JigsawWnd::OnBack() {
  continue_ = false;
  Close();
}

void JigsawWnd::RefreshThemeDot() {
  if (!themeBtn_) return;
  ui::Controller* dot = themeBtn_->GetController("ShowRed");
  if (!dot) return;
  // The dot needs both conditions: at level 19 it is off, at level 20 with a stored 0 it is on,
  // and at level 35 with a stored 1 it is off again.
  const bool show = KuvLevelData::CurrentLevel() >= ThemeDotLevel && PlayerPrefsMgr::GetInt(ThemeDotKey(), 0) == 0;
  dot->SetSelectedIndex(show ? 1 : 0);
}

void JigsawWnd::OnTheme() {
  // Below the dot level nothing is stored, so an early visit to the themes does not use up the
  // dot.
  if (KuvLevelData::CurrentLevel() >= ThemeDotLevel) {
    if (ui::Controller* dot = themeBtn_ ? themeBtn_->GetController("ShowRed") : nullptr) dot->SetSelectedIndex(0);
    PlayerPrefsMgr::SetInt(ThemeDotKey(), 1);
  }
  MsgBus::PostInt2Cb(MsgId::OpenKUVThemeWnd, 1, 1, {});
}

void JigsawWnd::RefreshHeader() {
  const PtUnit* unit = UnitAt(header_);
  if (!unit) return;
  if (giftBar_) giftBar_->SetValue(static_cast<float>(unit->_RewardBar()));
  // The unit index is shown from 1: header_ = 2 with 7 pieces reads "STAGE3-7".
  if (stageLab_)
    stageLab_->SetTextKeyFormat("STAGE{0}",
                                {std::to_string(header_ + 1) + "-" + std::to_string(unit->_CurPtNum())});
}

void JigsawWnd::OnGift() {
  // The gift belongs to the picture in view, which need not be the current one.
  const PtUnit* unit = UnitAt(header_);
  if (!unit) return;
  if (unit->_RewardBar() >= PtUnit::_MaxNum) {
    reward_->Open();
    KuvJigsawData::ClaimGift(header_);
    RefreshHeader();
    return;
  }
  // The key is itself readable text and stands in when there is no translation.
  const std::string text = LocaleText::Get(NotFullText).value_or(NotFullText);
  if (ui::GRoot* root = ui::GRoot::Current()) {
    const Vec2 centre = ScreenInfo::CenterPos();
    Pop2Txt* notice = Pop2Txt::Play(centre.x, centre.y, text, 0.5f, root, 0);
    // Layers draw before tree order: on the root's own layer the notice would hide under the window.
    if (ui::GComponent* label = notice ? notice->Visual() : nullptr) label->SetRenderLayer(ScreenInfo::TipLayer);
  }
}

void JigsawWnd::OnScrollEnd() {
  if (!list_) return;
  const int first = list_->GetFirstChildInView();
  // A negative index means no item is in view; the header then keeps its unit.
  if (first < 0) return;
  header_ = first;
  RefreshHeader();
}

void JigsawWnd::RenderItem(int index, ui::GObject& item) {
  auto* comp = dynamic_cast<ui::GComponent*>(&item);
  const PtUnit* unit = UnitAt(index);
  if (!comp || !unit) return;
  ui::Controller* model = comp->GetController("_Model");
  auto* root = comp->GetChildAs<ui::GComponent>("_ImgRoot");
  auto* hints = comp->GetChildAs<ui::GComponent>("_HintRoot");
  const bool locked = index > current_;
  if (model) model->SetSelectedIndex(locked ? 1 : 0);
  if (!root) return;
  // Items come back from the list's pool with the pieces of the picture they showed last.
  // A hint lies under the newest piece too, so its reveal fades from grey into colour.
  const int count = locked ? 0 : unit->_CurPtNum();
  // With 7 pieces the hints start at index 6, so 19 are laid and the first lies under the newest
  // piece. A locked unit passes -1, which FillHints raises to 0 for a full set of 25.
  if (hints) JigsawPieces::FillHints(*hints, unit->_ID, count - 1);
  if (locked) {
    root->RemoveChildren();
    return;
  }
  ui::GImage* newest = JigsawPieces::Fill(*root, unit->_ID, count);
  if (reveal_ && index == current_ && newest) {
    // Cleared before playing, so drawing the same item again does not start the reveal a second
    // time.
    reveal_ = false;
    PlayReveal(*newest, *unit);
  }
}

void JigsawWnd::PlayReveal(ui::GImage& piece, const PtUnit& unit) {
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return;
  // Copied out now, because the completion callback runs later and should not depend on the unit
  // reference.
  const bool complete = unit._Opend();
  const int id = unit._ID;
  piece.SetAlpha(0);
  // Touches are blocked just for a completing piece, whose end opens the unlock notice; the
  // callback below lifts the block.
  if (complete) BlockTouch();
  root->Tweens().Kill(&revealKey_);
  std::weak_ptr<int> life = life_;
  // The fade drives the piece but ends on its own clock: a piece re-drawn meanwhile must not
  // leave the window blocked or the unlock notice unshown.
  std::weak_ptr<void> pieceLife = piece.LifeToken();
  ui::GImage* target = &piece;
  // Four repeats after the first play make five runs of 0.5 s, or 3 s with the delay. Every other
  // run goes backwards, so the fifth ends at alpha 1 with the piece visible.
  root->Tweens()
      .To(0, 1, RevealSeconds)
      .SetDelay(RevealDelay)
      .SetEase(ui::EaseType::QuadInOut)
      .SetRepeat(RevealRepeats, true)
      .SetTarget(static_cast<const void*>(&revealKey_))
      .SetLife(life)
      .OnUpdate([target, pieceLife](ui::GTweener& t) {
        if (!pieceLife.expired()) target->SetAlpha(t.Value());
      })
      .OnComplete([this, life, target, pieceLife, complete, id](ui::GTweener&) {
        if (!pieceLife.expired()) target->SetAlpha(1);
        // The piece is restored first, on its own token. The rest needs a living, open window and
        // a completed picture.
        if (life.expired() || !complete || !IsCreated()) return;
        UnblockTouch();
        unlock_->Setup(id);
        unlock_->Open();
      });
}

}  // namespace pl
