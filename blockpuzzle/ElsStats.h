// Statistics of finished block games: how many ended with a non-zero score, and a ring of the
// last seven final scores. Every seventh finished game the shape draw sees half the score.
// Static, as the game has one record; both keys live straight in the engine preferences.
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace pl {

class ElsStats {
public:
  static constexpr int RingSize = 7;
  using Ring = std::array<int, RingSize>;

  // Reads "_ToolsNum" (default 0) and "_ToolsScore7Day" (7 zeros when empty or damaged).
  static void Load();
  // A game ended with `score`: 0 changes nothing; else one more finished game, its score in
  // ring slot (count mod 7), both stored.
  static void RecordGame(int score);
  // `score`, or half of it (toward zero) when the finished count is non-zero and a multiple of 7.
  static int EffectiveScore(int score) { return EffectiveScore(score, finished_); }
  static int EffectiveScore(int score, int finishedGames);

  static int FinishedGames() { return finished_; }
  static const Ring& Scores() { return ring_; }

  // The stored ring text: 7 integers as a JSON array; nullopt (and one log line) otherwise.
  // An empty text is 7 zeros.
  static std::optional<Ring> ParseRing(std::string_view text);

private:
  static inline int finished_ = 0;
  static inline Ring ring_{};
};

}  // namespace pl
