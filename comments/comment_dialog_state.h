// Where the comment dialog was last closed, for the whole run (both 0: not yet, and the
// dialog is centred).
#pragma once

namespace zuv {

struct CommentDialogState {
    int Form2Left = 0, Form2Top = 0;  // twips
};

// The one instance for the run.
inline CommentDialogState& comment_dialog_state()
{
    static CommentDialogState instance;
    return instance;
}
// Back to the state before start-up.
inline void reset_comment_dialog_state() { comment_dialog_state() = CommentDialogState{}; }

}  // namespace zuv
