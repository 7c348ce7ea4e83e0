/*
 * Runs of rows are tested, copied and checked against an edit's declared rows here; replaceRuns
 * copies an editor's rows in, then compares the whole image with a snapshot, so only rows whose
 * values really differ are announced.
 */
#include "state/image_store.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>

bool Touches(const RowRuns& runs, int first, int last) {
  // Two ranges overlap when each starts no later than the other ends: run 5..9 touches rows 9..12.
  return std::any_of(runs.begin(), runs.end(), [&](RowRun r) { return r.first <= last && r.last >= first; });
}

void CopyRuns(const img::Image& from, const RowRuns& runs, img::Image& to) {
  for (const RowRun& run : runs)
    for (int r = run.first; r <= run.last; ++r)
      for (int c = 0; c < img::kCols; ++c) to(r, c) = from(r, c);
}

bool RunsWithin(const RowRuns& runs, int first, int last) {
  return std::all_of(runs.begin(), runs.end(), [&](RowRun r) { return r.first >= first && r.last <= last; });
}

void StrayedEdit(const RowRuns& runs, int first, int last) {
  QString changed;
  for (const RowRun& r : runs) changed += QStringLiteral(" %1..%2").arg(r.first).arg(r.last);
  qFatal("ImageStore::change: an edit of rows %d..%d changed rows%s", first, last, qPrintable(changed));
}

void ImageStore::replaceRuns(const img::Image& from, const RowRuns& runs, const void* origin) {
  // The snapshot makes a copied row that holds equal values announce nothing.
  const img::Image before = image_;
  CopyRuns(from, runs, image_);
  announce(changedSince(before), origin);
}

RowRuns ImageStore::changedSince(const img::Image& before) const {
  RowRuns runs;
  for (int r = 0; r < img::kRows; ++r) {
    bool changed = false;
    for (int c = 0; c < img::kCols && !changed; ++c) changed = before(r, c) != image_(r, c);
    if (!changed) continue;
    // Each changed row extends the last run if it follows it directly: rows 3, 4 and 6 give runs
    // 3..4 and 6..6.
    if (!runs.empty() && runs.back().last == r - 1)
      runs.back().last = r;
    else
      runs.push_back({r, r});
  }
  return runs;
}

void ImageStore::announce(const RowRuns& runs, const void* origin) {
  if (!runs.empty()) emit rowsChanged(runs, origin);
}
