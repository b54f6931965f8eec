/*
 * Keeps an axis's count, fixed count, sizes, line width, extent and first scrollable cell, and
 * answers position queries by adding up cell spans from 0 and from First, stopping once the client
 * area is used up. Each geometry setter ends with Clamp, so First stays in Fixed..MaxFirst. While
 * loading, SetCount and SetFixed hold back a value that does not fit yet and each retries the
 * other's held value; EndLoad throws for any left.
 */
#include "platform/vcl/GridAxis.h"

#include <algorithm>
#include <utility>

namespace vcl {

GridAxis::GridAxis(Names names, int count, int fixed, int defaultSize)
    : names_(names), count_(count), fixed_(fixed), defaultSize_(defaultSize), first_(fixed) {}

void GridAxis::Fail(const std::string& message) const { throw EInvalidGridOperation(message); }

void GridAxis::CheckIndex(int i) const {
  if (i < 0 || i >= count_)
    Fail(std::string(names_.Sizes) + " index " + std::to_string(i) + " out of range (0.." +
         std::to_string(count_ - 1) + ")");
}

namespace {
std::string Pair(const char* name, int value) { return std::string(name) + " (" + std::to_string(value) + ")"; }
}  // namespace

void GridAxis::SetCount(int n, bool loading) {
  // A count not above the fixed count is held until a later SetFixed lowers the fixed count below
  // it.
  if (loading && n >= 0 && n <= fixed_) {
    waitingCount_ = n;
    return;
  }
  if (n < 0) Fail(std::string(names_.Count) + " cannot be negative (" + std::to_string(n) + ")");
  if (n <= fixed_) Fail(Pair(names_.Count, n) + " must be greater than " + Pair(names_.Fixed, fixed_));
  count_ = n;
  // Stored sizes follow the new count, and added cells get the default size. Nothing is stored
  // while every cell has the default.
  if (!sizes_.empty()) sizes_.resize(static_cast<std::size_t>(n), defaultSize_);
  waitingCount_ = -1;
  // A fixed count held back because it was not below the old count takes effect once the new count
  // exceeds it.
  if (waitingFixed_ >= 0 && waitingFixed_ < count_) fixed_ = std::exchange(waitingFixed_, -1);
  Clamp();
}

void GridAxis::SetFixed(int n, bool loading) {
  if (loading && n >= count_) {
    waitingFixed_ = n;
    return;
  }
  if (n < 0) Fail(std::string(names_.Fixed) + " cannot be negative (" + std::to_string(n) + ")");
  if (n >= count_) Fail(Pair(names_.Fixed, n) + " must be less than " + Pair(names_.Count, count_));
  fixed_ = n;
  waitingFixed_ = -1;
  Clamp();
  // Lowering the fixed count may let a held count fit now, so it is applied.
  if (waitingCount_ > fixed_) SetCount(std::exchange(waitingCount_, -1));
}

void GridAxis::EndLoad() {
  int count = std::exchange(waitingCount_, -1), fixed = std::exchange(waitingFixed_, -1);
  // The message uses the current fixed count, since the held count never fit it.
  if (count >= 0) Fail(Pair(names_.Count, count) + " must be greater than " + Pair(names_.Fixed, fixed_));
  if (fixed >= 0) Fail(Pair(names_.Fixed, fixed) + " must be less than " + Pair(names_.Count, count_));
}

void GridAxis::SetDefaultSize(int v) {
  if (v < 0) Fail(std::string(names_.DefaultSize) + " cannot be negative (" + std::to_string(v) + ")");
  defaultSize_ = v;
  sizes_.clear();
  Clamp();
}

int GridAxis::Size(int i) const {
  CheckIndex(i);
  return sizes_.empty() ? defaultSize_ : sizes_[static_cast<std::size_t>(i)];
}

void GridAxis::SetSize(int i, int v) {
  CheckIndex(i);
  if (v < 0)
    Fail(std::string(names_.Sizes) + "[" + std::to_string(i) + "] cannot be negative (" +
         std::to_string(v) + ")");
  if (sizes_.empty()) {
    // Setting the default size on a cell keeps the per-cell storage empty.
    if (v == defaultSize_) return;
    sizes_.assign(static_cast<std::size_t>(count_), defaultSize_);
  }
  sizes_[static_cast<std::size_t>(i)] = v;
  Clamp();
}

bool GridAxis::HasCustomSizes() const {
  // The stored sizes can all equal the default again, for example after cells were set back, so a
  // non-empty vector alone proves nothing.
  return std::any_of(sizes_.begin(), sizes_.end(), [this](int s) { return s != defaultSize_; });
}

void GridAxis::SetLineWidth(int v) {
  if (v < 0) Fail("GridLineWidth cannot be negative (" + std::to_string(v) + ")");
  lineWidth_ = v;
  Clamp();
}

void GridAxis::SetExtent(int pixels) {
  extent_ = std::max(0, pixels);
  Clamp();
}

void GridAxis::SetFirst(int i) {
  if (i < fixed_ || i >= count_)
    Fail(Pair(names_.First, i) + " out of range (" + std::to_string(fixed_) + ".." +
         std::to_string(count_ - 1) + ")");
  first_ = i;
  Clamp();
}

// MaxFirst is never below fixed_ because FirstEndingAt stops at fixed_, so the clamp range is
// always valid.
void GridAxis::Clamp() { first_ = std::clamp(first_, fixed_, MaxFirst()); }

int GridAxis::FixedSpan() const {
  int span = 0;
  for (int i = 0; i < fixed_; ++i) span += Span(i);
  return span;
}

bool GridAxis::CellSpan(int i, int& start, int& end) const {
  if (i < 0 || i >= count_ || (i >= fixed_ && i < first_)) return false;
  int pos = 0;
  if (i < fixed_) {
    for (int j = 0; j < i; ++j) pos += Span(j);
  } else {
    pos = FixedSpan();
    for (int j = first_; j < i; ++j) {
      pos += Span(j);
      // Stops once the area is filled, so the cost follows the cells shown and not the index.
      if (pos >= extent_) return false;
    }
  }
  start = pos;
  end = pos + Size(i);
  return pos < extent_;
}

int GridAxis::HitTest(int pos) const {
  if (pos < 0 || pos >= extent_) return -1;
  int p = 0;
  for (int i = 0; i < fixed_; ++i) {
    p += Span(i);
    if (pos < p) return i;
  }
  for (int i = first_; i < count_ && p < extent_; ++i) {
    p += Span(i);
    if (pos < p) return i;
  }
  return -1;
}

int GridAxis::LastVisible() const {
  int last = fixed_ - 1;
  for (int i = first_, p = FixedSpan(); i < count_ && p < extent_; ++i) {
    last = i;
    p += Span(i);
  }
  return last;
}

int GridAxis::FullyVisibleCount() const {
  int n = 0;
  // A cell counts when its size fits, even if its line falls past the extent.
  for (int i = first_, p = FixedSpan(); i < count_ && p + Size(i) <= extent_; ++i) {
    ++n;
    p += Span(i);
  }
  return n;
}

int GridAxis::MaxFirstIn(int extent) const { return FirstEndingAt(count_ - 1, extent); }

int GridAxis::FirstEndingAt(int last, int extent) const {
  // The last cell's own line need not show.
  int used = FixedSpan() + Size(last);
  int first = last;
  while (first > fixed_ && used + Span(first - 1) <= extent) used += Span(--first);
  return first;
}

int GridAxis::FirstShowing(int i) const {
  if (i < fixed_ || i >= count_) return first_;
  if (i < first_) return i;
  int pos = FixedSpan();
  // Once pos passes the extent, cell i cannot fit, so the walk stops early.
  for (int j = first_; j < i && pos <= extent_; ++j) pos += Span(j);
  if (pos + Size(i) <= extent_) return first_;
  // Cell i at the end of the area.
  return std::clamp(FirstEndingAt(i, extent_), fixed_, MaxFirst());
}

std::vector<GridAxis::Cell> GridAxis::VisibleCells() const {
  std::vector<Cell> cells;
  int pos = 0;
  auto add = [&](int i) {
    cells.push_back(Cell{i, pos, pos + Size(i)});
    pos += Span(i);
  };
  for (int i = 0; i < fixed_ && pos < extent_; ++i) add(i);
  // The fixed loop may stop early when the extent is short. The scrollable cells still start after
  // every fixed cell.
  pos = FixedSpan();
  for (int i = first_; i < count_ && pos < extent_; ++i) add(i);
  return cells;
}

void GridAxis::Move(int from, int to) {
  CheckIndex(from);
  CheckIndex(to);
  // With no sizes stored, every cell has the default size, so there is nothing to reorder.
  if (from == to || sizes_.empty()) return;
  auto at = [this](int i) { return sizes_.begin() + i; };
  if (from < to)
    std::rotate(at(from), at(from + 1), at(to + 1));
  else
    std::rotate(at(to), at(from), at(from + 1));
}

}  // namespace vcl
