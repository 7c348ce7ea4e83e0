#pragma once
// Edits of the image that tests make as something outside the windows would
// (a read, a file load, another editor): one cell, or whole rows taken from
// another image. Both go through the image's owner, so they are announced as
// any change is.
#include "state/image.h"
#include "state/image_store.h"

#include <cstdint>

// Cell (row, col) := value.
inline void SetCell(ImageStore& store, int row, int col, std::int16_t value, const void* origin) {
  store.change(row, row, origin, [&](img::Image& im) { im(row, col) = value; });
}

// Rows first..last of `from` replace the image's.
inline void ReplaceRows(ImageStore& store, const img::Image& from, int firstRow, int lastRow, const void* origin) {
  store.replaceRuns(from, {{firstRow, lastRow}}, origin);
}
