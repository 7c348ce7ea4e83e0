/*
 * Reads every memory block of the radio, then unpacks the blocks into image rows and reports
 * completion.
 */
#include "link/read_all.h"

#include "link/transfer_texts.h"
#include "state/image_store.h"

namespace {
std::vector<proto::Addr> Memory_blocks() {
  std::vector<proto::Addr> out;
  for (int n = 0; n < ReadAll::kBlocks; ++n) out.push_back(proto::Block_address(n, 0, 0));
  return out;
}
}  // namespace

ReadAll::ReadAll(TransferView& view, std::function<void(const ReadAll&)> s)
    : BlockRead(view, Memory_blocks()), store(std::move(s)) {}

void ReadAll::Rx_unpack(img::Image& image) const {
  int r = 0;
  for (int n = 0; n < kBlocks; ++n) {
    const auto data = Block_data(n);
    // Each block fills four rows, row j from data byte 16*j: block 2, j 1 is image row 9, from
    // byte 16 on.
    for (int j = 0; j < 4; ++j, ++r)
      for (int c = 0; c < img::kCols; ++c)
        image(r, c) = data[16 * static_cast<std::size_t>(j) + static_cast<std::size_t>(c)];
  }
}

void ReadAll::Completion(LinkEngine& e) {
  // Without a store callback nothing of the read is kept, yet completion still shows.
  if (store) store(*this);
  view_.Progress_show(100);
  view_.Label_set(Text_read_done.in(e.chinese()));
  e.Report(Msg_read_complete);
}
