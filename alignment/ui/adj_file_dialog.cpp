/*
 * Turns the Confirm of either .adj dialog into a load or save request by passing the chosen path
 * and the session's request fields to adj::Adj_file_request.
 */
#include "alignment/ui/adj_file_dialog.h"

#include "alignment/adj_file.h"

void Adj_dialog_request_load(Session& st, const QString& path) {
  adj::Adj_file_request(adj::AdjFileOp::Load, path, st.File_path, st.File_load_req, st.File_save_req,
                        st.Adj_file_requests);
}

void Adj_dialog_request_save(Session& st, const QString& path) {
  adj::Adj_file_request(adj::AdjFileOp::Save, path, st.File_path, st.File_load_req, st.File_save_req,
                        st.Adj_file_requests);
}
