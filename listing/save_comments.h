// The save question: asked before anything leaves a listing whose comments were edited.
//
// Yes writes the comment file. From a partial listing (subdirectories off or a pattern
// other than "*.*") it writes the rows' comments and keeps every other entry, lists the
// whole directory again without sound and writes once more from that complete listing;
// from a complete listing it writes once; the shared network file keeps the entries of
// every other directory. No writes nothing.
//
// A write that fails shows the system's text for the error and keeps the edits in the
// grid with CommentsChanged as it was: the caller must not go on (no new listing, no
// exit), so that no edit is lost. The user may then answer No to drop them.
#pragma once

namespace zuv {

// True when the caller may go on: the answer was No, or the comments were written.
bool AskSaveComments();

}  // namespace zuv
