// CopyFiles: the current file, or every marked file in row order, into the directory
// picked in Form3. A name that exists in the target brings the same-name question once;
// its answer holds for the later files (Yes: a file whose name exists is copied only when
// it is newer than the target's; No: everything is copied). A copied file's comment is
// put into the target's "zuvi.dat" after its copy succeeded (replacing the line of its key). A target that is the file
// itself is left alone, not counted, and told once at the end.
#include "fileops/copy_files.h"

#include <optional>

#include "comments/comment_file_io.h"
#include "comments/comment_file_name.h"
#include "fileops/copy_step.h"
#include "fileops/error_report.h"
#include "fileops/fileops_messages.h"
#include "fileops/row_removal.h"
#include "fileops/target_dir_dialog.h"
#include "fileops/target_names.h"
#include "fileops/target_path.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "listing/row_address.h"
#include "listing/row_key.h"
#include "platform/directory_copy.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "platform/host_path.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

enum class Answer { None, Yes, No };

// One run of CopyFiles after the target is known.
//
// Each file is read at its row's exact address and copied under its name on disk (see
// target_name_in). A copy of many files reads the target directory once and keeps its
// table up to date with its own copies, so that the same-name test of each file costs no
// look-up of the name in every letter case on disk; the two directories are held open for
// the run, so a copy costs no look-up of them either.
class CopyRun {
public:
    CopyRun(std::string target, bool many) : m_target(std::move(target))
    {
        if (auto host = platform::dos().host_path(m_target))
            m_target_host = *host;
        if (many) {
            m_target_names = TargetNames::read(m_target);
            // Both directories held for the run; where that fails, each copy finds them
            // again and reports what it finds.
            if (auto held = platform::dos().directory_copy("", m_target))
                m_held.emplace(std::move(*held));
        }
    }

    // The question for the file of row r when its name exists in the target and no
    // answer holds yet. False: the user cancelled.
    bool ask_when_needed(int r)
    {
        if (m_answer != Answer::None || !exists(r))
            return true;
        int reply = ui::msg_box(fileops_text::kSameName, ui::kMbYesNoCancel + ui::kMbInformation);
        if (reply == ui::kIdCancel)
            return false;
        m_answer = reply == ui::kIdYes ? Answer::Yes : Answer::No;
        return true;
    }

    // Whether the file of row r is to be copied under the answer given so far. Fails with
    // the error of a date query.
    platform::Result<bool> wanted(int r)
    {
        if (m_answer != Answer::Yes || !exists(r))
            return true;
        auto& fs = platform::dos();
        auto ours = fs.file_date_time(row_path(r));
        if (!ours)
            return platform::Result<bool>::failure(ours.error());
        auto theirs = fs.file_date_time(target_of(r));
        if (!theirs)
            return platform::Result<bool>::failure(theirs.error());
        return *ours > *theirs;
    }

    // Copies the file of row r, then puts its comment line into the target's comment file.
    platform::Status copy(int r)
    {
        auto& fs = platform::dos();
        const std::string name = name_of(r);
        // A twin is read only at its exact address: the held directory would look for
        // its name in another letter case once the file is gone.
        const bool held = m_held && m_target_names && !row_has_case_twin(r);
        platform::Status copied = !held       ? fs.copy_file_as(row_path(r), m_target, name)
                                  : exists(r) ? m_held->copy(row_real_name(r), name)
                                              : m_held->copy_new(row_real_name(r), name);
        if (!copied)
            return copied;
        if (m_target_names)
            m_target_names->add(name);
        ++m_count;
        const std::string comment = listing().comment_of(r);
        if (comment.empty())
            return {};
        return put_comment_lines(comment_file_in(m_target), {{key_at_target(r, name), comment}});
    }

    // True (and remembered for the closing message) when the target of row r is the file.
    bool onto_itself(int r)
    {
        if (!exists(r) || !platform::dos().same_file(row_path(r), target_of(r)))
            return false;
        m_onto_itself = true;
        return true;
    }

    // The text of a failure of row r's copy: a comment file too large to write is named.
    std::string failure_text(int code, int r) const
    {
        return code == kCommentFileTooLarge ? comment_file_error_text(comment_file_in(m_target), code)
                                            : copy_failure_text(code, m_target, row_real_name(r));
    }

    int count() const { return m_count; }
    bool any_onto_itself() const { return m_onto_itself; }

private:
    // The name row r's copy has in the target (see target_name_in), from the table when
    // the run has one.
    std::string name_of(int r) const
    {
        if (!m_target_names)
            return target_name_in(m_target, r);
        const std::string real = row_real_name(r);
        if (m_target_names->has_exact(real) || row_has_case_twin(r))
            return real;
        const std::string other = m_target_names->other_case(real);
        return other.empty() ? real : other;
    }
    // The key the copy `name` of row r is listed under in the target: a twin there may be
    // keyed otherwise than here, and a file that was a twin here may have none there. A
    // name a DOS path cannot carry keeps its alias's key.
    std::string key_at_target(int r, const std::string& name)
    {
        const std::string key = listing().RowKey(r);
        if (!dos_path_can_carry(name))
            return key;
        if (!m_target_names)
            m_target_names = TargetNames::read(m_target);
        return m_target_names ? m_target_names->key_of(name) : key;
    }
    std::string target_of(int r) const
    {
        return m_target_host.empty() ? m_target + name_of(r)
                                     : platform::host_child(m_target_host, name_of(r));
    }
    bool exists(int r) const
    {
        if (!m_target_names)
            return platform::dos().exists_normal(target_of(r));
        return m_target_names->has_exact(name_of(r));
    }

    std::string m_target;
    std::string m_target_host;                  // its host path; empty when it does not resolve
    std::optional<TargetNames> m_target_names;  // read at the start of a run of many
    std::optional<platform::DirectoryCopy> m_held;
    Answer m_answer = Answer::None;
    int m_count = 0;
    bool m_onto_itself = false;
};

// One row: the question, the choice and the copy. False ends the run (cancelled, or a
// failure that has been reported).
enum class Step { Copied, Skipped, Stop };

Step copy_row(CopyRun& run, int r)
{
    if (run.onto_itself(r))
        return Step::Skipped;
    if (!run.ask_when_needed(r))
        return Step::Stop;
    platform::Result<bool> wanted = run.wanted(r);
    platform::Status copied = wanted ? (*wanted ? run.copy(r) : platform::Status())
                                     : platform::Status::failure(wanted.error());
    if (!copied) {
        show_busy(false);
        report_failure(run.failure_text(copied.error(), r));
        return Step::Stop;
    }
    return wanted.value() ? Step::Copied : Step::Skipped;
}

}  // namespace

CopyOutcome copy_files_with_outcome(const std::string& preset)
{
    CopyOutcome outcome;
    const auto& s = listing();
    const std::string prompt = s.NumMarked() == 0 ? row_real_name(current_row()) + fileops_text::kCopyOne
                                                  : fileops_text::kCopyMarked;
    std::string t = AskTargetDir(preset, prompt);
    if (t.empty())
        return outcome;
    CopyRun run(platform::normalise_target(std::move(t)), s.NumMarked() > 0);
    show_busy(true);

    bool stopped = false;
    if (s.NumMarked() == 0) {
        const int r = current_row();
        Step step = copy_row(run, r);
        stopped = step == Step::Stop;
        if (step == Step::Copied)
            outcome.copied_rows.push_back(r);
    } else {
        for (int r : s.marked_rows()) {
            Step step = copy_row(run, r);
            stopped = step == Step::Stop;
            if (step == Step::Copied)
                outcome.copied_rows.push_back(r);
            if (stopped)
                break;
        }
    }
    show_busy(false);
    if (stopped)
        return outcome;
    if (run.any_onto_itself())
        report_failure(fileops_text::kOntoItself);
    if (run.count() > 0) {
        play_clip(Clip::owari);
        ui::msg_box(std::to_string(run.count()) + fileops_text::kCopiedCount, ui::kMbOk);
    }
    return outcome;
}

void CopyFiles(const std::string& preset) { (void)copy_files_with_outcome(preset); }

}  // namespace zuv
