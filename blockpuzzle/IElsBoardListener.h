// Told of every change of a board cell's status, colour or hint mark, so a view can mirror the
// board model without polling it.
#pragma once

namespace pl {

class IElsBoardListener {
public:
  virtual ~IElsBoardListener() = default;
  // `cell` = 10 * column + row.
  virtual void OnCellChanged(int cell) = 0;
};

}  // namespace pl
