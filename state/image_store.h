#pragma once
// The one owner of the parameter image. Everything that changes the image
// goes through change(), which runs the edit and then announces exactly the
// rows that changed, as runs of consecutive rows, with the changer (`origin`:
// the window or exchange that made the change, or null), so every open editor
// can show what the image holds. An edit that changes nothing announces
// nothing. A channel edit (record row r and name row r + 256) announces two
// runs and touches no option, VFO or DTMF row.
//
// Every path that writes the image comes here: the start-up's factory image
// (the main window), read-all's store (the read dialog, once its last block
// has arrived), the write preparation (the write dialog), a .dat load (the
// open dialog), and the editors' own edits, Default and Clear included.
#include "state/image.h"

#include <QObject>

#include <utility>
#include <vector>

// Rows first..last of the image, both included.
struct RowRun {
  int first, last;
  bool operator==(const RowRun&) const = default;
};
using RowRuns = std::vector<RowRun>;

// True when one of the runs holds a row of first..last.
bool Touches(const RowRuns& runs, int first, int last);
// The rows of the runs of `from` copied into `to`, every column.
void CopyRuns(const img::Image& from, const RowRuns& runs, img::Image& to);
// True when every run lies within rows first..last (no runs: true).
bool RunsWithin(const RowRuns& runs, int first, int last);
// Stops the program: an edit declared rows first..last and changed `runs`.
[[noreturn]] void StrayedEdit(const RowRuns& runs, int first, int last);

class ImageStore : public QObject {
  Q_OBJECT
 public:
  ImageStore() = default;

  const img::Image& image() const { return image_; }

  // Runs edit(img::Image&) on the image, which changes rows firstRow..lastRow
  // at most; afterwards rowsChanged names the runs of rows that differ from
  // before. An edit that changes a row outside the rows it declares is the
  // caller's fault: the debug build (the sanitizer preset) stops the program
  // there and names the rows; the release build does not look and announces
  // every row that changed.
  template <class Edit>
  void change([[maybe_unused]] int firstRow, [[maybe_unused]] int lastRow, const void* origin, Edit&& edit) {
    const img::Image before = image_;
    std::forward<Edit>(edit)(image_);
    const RowRuns runs = changedSince(before);
#ifndef NDEBUG
    if (!RunsWithin(runs, firstRow, lastRow)) StrayedEdit(runs, firstRow, lastRow);
#endif
    announce(runs, origin);
  }
  // The rows of the runs of `from` (an editor's working image) replace the image's.
  void replaceRuns(const img::Image& from, const RowRuns& runs, const void* origin);

 signals:
  // The rows of the runs (in ascending order, none touching the next) hold
  // new values; `origin` made the change.
  void rowsChanged(const RowRuns& runs, const void* origin);

 private:
  // The runs of rows that differ from `before`.
  RowRuns changedSince(const img::Image& before) const;
  void announce(const RowRuns& runs, const void* origin);

  img::Image image_;
};
