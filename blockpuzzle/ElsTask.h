// Task kinds the block game reports with CompleteTask (values of the task table).
#pragma once

namespace pl::ElsTask {

inline constexpr int LJ_Continue = 15;
inline constexpr int Bom_Block = 107;
inline constexpr int Els1010Score = 1011;

}  // namespace pl::ElsTask
