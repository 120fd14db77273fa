/*
 * Follows jigsaw pieces from the grant to the unlocked background, then the gift claim, the
 * selection and the stored text. Pieces go to the pictures in list order, 25 to each, and
 * completing one changes the state of the background with the same ID. Units carry IDs counting
 * from 1, while BackgroundState takes an index from 0, so background 3 is read at index 2.
 */
#include "tileconnect/KuvJigsawData.h"

#include <gtest/gtest.h>

#include "KuvTestSupport.h"
#include "framework/store/PrefKeys.h"
#include "framework/tables/BgImagesManager.h"

namespace pl {
namespace {

class KuvJigsawDataTest : public ::testing::Test {
protected:
  // Three jigsaw pictures for backgrounds 3, 5 and 6 (all locked); background 1 in use.
  KuvJigsawDataTest() {
    // Units are pairs of ID and pieces held. The second list has one state per background, in
    // which 4 means in use, 3 locked and 0 free to select.
    KuvJigsawData::Set({{3, 0}, {5, 0}, {6, 0}}, {4, 1, 3, 0, 3, 3});
  }
  test::KuvWorld world;
};

TEST_F(KuvJigsawDataTest, PiecesFillPicturesInOrderAndUnlockTheirBackgrounds) {
  // One piece short of complete, so the background must still be locked after the loop.
  for (int i = 0; i < 24; ++i) KuvJigsawData::GrantPiece();
  EXPECT_TRUE(KuvJigsawData::GotPiece());
  EXPECT_EQ(KuvJigsawData::BackgroundState(2), 3);
  KuvJigsawData::GrantPiece();  // the 25th
  EXPECT_EQ(KuvJigsawData::Units()[0]._PtNum, 25);
  EXPECT_EQ(KuvJigsawData::BackgroundState(2), 0);
  EXPECT_EQ(KuvJigsawData::BackgroundState(4), 3);
  // A complete picture stays current until the next has its first piece.
  EXPECT_EQ(KuvJigsawData::CurrentUnitIndex(), 0);
  KuvJigsawData::GrantPiece();  // the 26th
  EXPECT_EQ(KuvJigsawData::Units()[1]._PtNum, 1);
  EXPECT_EQ(KuvJigsawData::CurrentUnitIndex(), 1);
  EXPECT_EQ(PlayerPrefsMgr::GetString(std::string(PrefKeys::PtBgThemeKey)),
            "[{\"_ID\":3,\"_PtNum\":25},{\"_ID\":5,\"_PtNum\":1},{\"_ID\":6,\"_PtNum\":0}]");
  // The stored list is padded with zeros beyond the six states given. Index 2 has gone from 3 to
  // 0.
  EXPECT_EQ(PlayerPrefsMgr::GetString(std::string(PrefKeys::BgThemeKey)),
            "[4,1,0,0,3,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(world.observer.Texts(MsgId::PlayClipSound).size(), 26u);
}

TEST_F(KuvJigsawDataTest, GiftOfACompletePictureIsClaimedOnce) {
  EXPECT_FALSE(KuvJigsawData::ClaimGift(0));
  for (int i = 0; i < 25; ++i) KuvJigsawData::GrantPiece();
  EXPECT_TRUE(KuvJigsawData::ClaimGift(0));
  EXPECT_FALSE(KuvJigsawData::ClaimGift(0));
  EXPECT_EQ(KuvJigsawData::Units()[0]._RewardBar(), 0);
  // Claiming empties the reward bar but keeps the count at 25, so the picture still counts as
  // complete and the next piece goes to the second one.
  EXPECT_EQ(KuvJigsawData::Units()[0]._CurPtNum(), 25);
  KuvJigsawData::GrantPiece();  // a claimed picture takes no pieces
  EXPECT_EQ(KuvJigsawData::Units()[1]._PtNum, 1);
}

TEST_F(KuvJigsawDataTest, WhenEveryPictureIsCompleteNothingIsGranted) {
  // A count above 25 is complete as well. With nowhere to put a piece, GotPiece turns false and
  // the last picture stays current.
  KuvJigsawData::Set({{3, 25}, {5, 99}}, {0, 0, 0, 0, 0});
  KuvJigsawData::GrantPiece();
  EXPECT_FALSE(KuvJigsawData::GotPiece());
  EXPECT_EQ(KuvJigsawData::CurrentUnitIndex(), 1);
}

TEST_F(KuvJigsawDataTest, SelectingABackgroundReleasesThePreviousOne) {
  // The argument is an index from 0, like that of BackgroundState. The background at index 0 was
  // in use and drops back to 0, so a single one is in use.
  KuvJigsawData::SelectBackground(3);
  EXPECT_EQ(KuvJigsawData::BackgroundState(0), 0);
  EXPECT_EQ(KuvJigsawData::BackgroundState(3), 4);
  EXPECT_EQ(world.observer.Lines("RefashBg").size(), 1u);
}

TEST_F(KuvJigsawDataTest, LoadBuildsUnitsFromTheTableAndReadsStoredStates) {
  KuvJigsawData::Load();
  ASSERT_FALSE(KuvJigsawData::Units().empty());
  for (const PtUnit& u : KuvJigsawData::Units()) {
    EXPECT_EQ(u._PtNum, 0);
    EXPECT_EQ(KuvJigsawData::BackgroundState(u._ID - 1), 3);  // jigsaw backgrounds start locked
  }
  // A stored list replaces the units built from the table, so one unit is left.
  PlayerPrefsMgr::SetString(std::string(PrefKeys::PtBgThemeKey), "[{\"_ID\":7,\"_PtNum\":12}]");
  PlayerPrefsMgr::SetString(std::string(PrefKeys::BgThemeKey), "not json");
  KuvJigsawData::Load();
  ASSERT_EQ(KuvJigsawData::Units().size(), 1u);
  EXPECT_EQ(KuvJigsawData::Units()[0]._PtNum, 12);
  // Unreadable states: the table's unlock types stay.
  const BgImages* first = BgImagesManager::instance().GetSingleData(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(KuvJigsawData::BackgroundState(0), first->_UnLockType);
}

}  // namespace
}  // namespace pl
