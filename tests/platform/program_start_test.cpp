// Command lines and program start: the split and the quoting, the lookup of the program
// (alias table, DOS and host paths, PATH), file arguments as host paths, and real detached
// starts of a recording program with names that a shell would have misread.
#include "platform/program_start.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/host_services.h"
#include "platform/program_start_fixture.h"

namespace zuv::platform {
namespace {

using Words = std::vector<std::string>;

// Runs of spaces and tabs separate words and yield none themselves, so a blank line gives an empty
// list. Inside quotes a doubled quote stands for one quote: in four quotes in a row the first
// opens, the middle two give one character and the last closes. A bare pair of quotes still counts
// as an empty word, quotes may start in the middle of a word, and an unclosed quote runs to the
// end of the line.
TEST(SplitCommandLine, BlanksSeparateAndQuotesGroup)
{
    struct Case {
        std::string line;
        Words words;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"NOTEPAD.EXE", {"NOTEPAD.EXE"}},
        {"  a   b  ", {"a", "b"}},
        {"a\tb", {"a", "b"}},
        {R"("My File.txt" b)", {"My File.txt", "b"}},
        {R"(say "a ""quoted"" word")", {"say", R"(a "quoted" word)"}},
        {R"("")", {""}},
        {R"(a "" b)", {"a", "", "b"}},
        {R"("""")", {R"(")"}},
        {R"(x"y z"w)", {"xy zw"}},
        {R"(prog "open to the end)", {"prog", "open to the end"}},
        {"a;touch PWNED", {"a;touch", "PWNED"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split_command_line(c.line), c.words) << c.line;
}

// Quoting has to be the inverse of split_command_line, so the table pins the exact text and the
// loop also splits it again. A semicolon needs no quotes because the splitter gives it no meaning.
TEST(QuoteArgument, QuotesOnlyBlanksAndQuotesAndRoundTrips)
{
    struct Case {
        std::string argument;
        std::string quoted;
    } cases[] = {
        {"README.TXT", "README.TXT"},
        {"a;b", "a;b"},
        {"C:\\DOC\\MY FILE.TXT", "\"C:\\DOC\\MY FILE.TXT\""},
        {"tab\there", "\"tab\there\""},
        {R"(say "hi")", R"("say ""hi""")"},
        {R"(")", R"("""")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quote_argument(c.argument), c.quoted) << c.argument;
        // The neighbours "prog" and "last" show a quoted argument that breaks in two or swallows
        // the word after it, since either changes the word count.
        EXPECT_EQ(split_command_line("prog " + quote_argument(c.argument) + " last"),
                  (Words{"prog", c.argument, "last"}))
            << c.argument;
    }
}

// These tests stop at the plan: they compare the program, arguments and working directory that
// plan_command_line works out, and start nothing.
class PlanTest : public StartFixture {
protected:
    Result<LaunchPlan> plan(const std::string& line) { return plan_command_line(line, dos()); }

    // "@DOC" and "@ROOT" in an expected text stand for the host folders.
    std::string expand(std::string text) const
    {
        for (auto [mark, value] : {std::pair{"@DOC", doc()}, std::pair{"@ROOT", root()}}) {
            // Each search begins again at the front and ends when the mark is gone, so a host
            // folder whose own path contained the mark would keep this loop running forever.
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                text.replace(at, std::string_view(mark).size(), value);
        }
        return text;
    }
};

TEST_F(PlanTest, AliasesTakeTheFirstProgramOnPathElseTheirFallback)
{
    struct Case {
        std::vector<std::string> on_path;
        std::string line;
        std::string program;  // "" when the start must fail with 53
        Words arguments;
    } cases[] = {
        {{"mousepad", "gedit"}, "NOTEPAD.EXE C:\\DOC\\README.TXT", "gedit", {"@DOC/README.TXT"}},
        {{"mousepad", "xdg-open"}, "notepad readme.txt", "mousepad", {"@DOC/README.TXT"}},
        {{"xdg-open"}, "Write.Exe README.TXT", "xdg-open", {"@DOC/README.TXT"}},
        {{"xdg-open"}, "notepad.exe", "", {}},
        {{}, "notepad.exe README.TXT", "", {}},
        {{"xdg-open"}, "WINFILE.EXE", "xdg-open", {"@DOC"}},
        {{"xdg-open"}, "explorer.exe C:\\", "xdg-open", {"@ROOT/c"}},
        {{"xdg-open", "xterm"}, "COMMAND.COM /C DIR", "xterm", {}},
        {{"xdg-open"}, "cmd.exe", "", {}},
        {{"kolourpaint"}, "PBRUSH.EXE C:\\DOC\\README.TXT", "kolourpaint", {"@DOC/README.TXT"}},
        {{"mousepad"}, "C:\\WINDOWS\\NOTEPAD.EXE README.TXT", "mousepad", {"@DOC/README.TXT"}},
    };
    write_file(doc() + "/README.TXT", "text");
    for (const Case& c : cases) {
        // The folder is rebuilt for each case, because a program left from the case before would
        // satisfy a lookup that should fail or fall through to a later candidate.
        std::filesystem::remove_all(bin());
        std::filesystem::create_directory(bin());
        for (const std::string& name : c.on_path)
            write_executable(bin() + "/" + name);

        Result<LaunchPlan> p = plan(c.line);
        if (c.program.empty()) {
            ASSERT_FALSE(p) << c.line;
            EXPECT_EQ(p.error(), kFileNotFound) << c.line;
            continue;
        }
        ASSERT_TRUE(p) << c.line << " error " << p.error();
        EXPECT_EQ(p->program, bin() + "/" + c.program) << c.line;
        Words expected;
        for (const std::string& a : c.arguments)
            expected.push_back(expand(a));
        EXPECT_EQ(p->arguments, expected) << c.line;
        // The directory is the current DOS directory whatever form the program name takes, even
        // for C:\WINDOWS\NOTEPAD.EXE.
        EXPECT_EQ(p->working_directory, doc()) << c.line;
    }
}

// The defaults (notepad.exe, winfile.exe) go to the desktop's application for the
// document's type first, then to $VISUAL/$EDITOR in a terminal, then to common programs.
TEST_F(PlanTest, TheDefaultsTryTheDesktopThenTheEditorInATerminalThenCommonPrograms)
{
    std::filesystem::create_directories(mime_dir());
    std::filesystem::create_directories(applications_dir());
    // Each line gives a weight, a type and a glob. MAIN.C matches *.c although the case differs
    // and becomes text/x-csrc; the subclasses file then leads to text/plain, which is the type
    // that has a default application.
    write_file(mime_dir() + "/globs2", "# globs\n50:text/x-csrc:*.c\n50:text/plain:*.txt\n"
                                       "50:image/png:*.png\n");
    write_file(mime_dir() + "/subclasses", "text/x-csrc text/plain\n");
    write_file(applications_dir() + "/org.example.Editor.desktop", "[Desktop Entry]\n");
    write_file(applications_dir() + "/org.example.Files.desktop", "[Desktop Entry]\n");
    write_file(doc() + "/README.TXT", "text");
    write_file(doc() + "/MAIN.C", "int main;");
    // The explicit length keeps the zero bytes, at which a plain C string would end; 7 is the six
    // written bytes and the literal's own terminator.
    write_file(doc() + "/PHOTO.PNG", std::string("\x89PNG\0\0", 7));
    // No glob matches a name without an extension, so only the content can show that this file is
    // text.
    write_file(doc() + "/NOTES", "plain words");

    // This list ends with a semicolon and the folder default below does not; both forms have to be
    // accepted.
    const std::string text_default = "[Default Applications]\ntext/plain=org.example.Editor.desktop;\n";
    const std::string folder_default = "[Default Applications]\ninode/directory=org.example.Files.desktop\n";
    // No gone.desktop is written above, so this default names an application that does not exist
    // and the search has to move on to gedit.
    const std::string gone_default = "[Default Applications]\ntext/plain=gone.desktop\n";
    // For "vi -n" the editor variable is itself split into words, giving xterm the arguments -e,
    // vi, -n and the document. That case puts no vi into bin(), so the plan hands the editor to
    // the terminal without requiring it there. Without a terminal the variable is passed over and
    // gedit is taken.
    struct Case {
        const char* what;
        std::string mimeapps;  // the user's mimeapps.list
        std::string editor;    // $EDITOR ("" unset)
        std::vector<std::string> on_path;
        std::string line;
        std::string program;  // "" when the start must fail with 53
        Words arguments;
    } cases[] = {
        {"the desktop's editor first",
         text_default,
         "vi",
         {"xdg-open", "xterm", "vi", "gedit"},
         "NOTEPAD.EXE C:\\DOC\\README.TXT",
         "xdg-open",
         {"@DOC/README.TXT"}},
        {"a subclass of text",
         text_default,
         "",
         {"xdg-open", "gedit"},
         "notepad MAIN.C",
         "xdg-open",
         {"@DOC/MAIN.C"}},
        {"a file no glob names, read as text",
         text_default,
         "",
         {"xdg-open", "gedit"},
         "notepad NOTES",
         "xdg-open",
         {"@DOC/NOTES"}},
        {"a type without an application",
         text_default,
         "",
         {"xdg-open", "gedit"},
         "notepad PHOTO.PNG",
         "gedit",
         {"@DOC/PHOTO.PNG"}},
        {"an application that is not installed",
         gone_default,
         "",
         {"xdg-open", "gedit"},
         "notepad README.TXT",
         "gedit",
         {"@DOC/README.TXT"}},
        {"no xdg-open", text_default, "", {"gedit"}, "notepad README.TXT", "gedit", {"@DOC/README.TXT"}},
        {"then $EDITOR in a terminal",
         "",
         "vi -n",
         {"xdg-open", "xterm", "gedit"},
         "NOTEPAD.EXE README.TXT",
         "xterm",
         {"-e", "vi", "-n", "@DOC/README.TXT"}},
        {"$EDITOR without a terminal",
         "",
         "vi",
         {"gedit"},
         "write.exe README.TXT",
         "gedit",
         {"@DOC/README.TXT"}},
        {"then the common editors",
         "",
         "",
         {"xdg-open", "xterm", "mousepad"},
         "notepad README.TXT",
         "mousepad",
         {"@DOC/README.TXT"}},
        {"nothing installed", "", "", {}, "notepad README.TXT", "", {}},
        {"the file manager on the folder",
         folder_default,
         "",
         {"xdg-open", "thunar"},
         "WINFILE.EXE",
         "xdg-open",
         {"@DOC"}},
        {"a common file manager", "", "", {"xdg-open", "thunar"}, "winfile.exe", "thunar", {}},
        {"the file manager never takes the editor", "", "vi", {"xterm"}, "winfile.exe", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(bin());
        std::filesystem::create_directory(bin());
        for (const std::string& name : c.on_path)
            write_executable(bin() + "/" + name);
        // Written for every case, also when empty, so that the defaults of the previous case do
        // not carry over.
        write_file(user_config_dir() + "/mimeapps.list", c.mimeapps);
        // The environment outlives a case, so the variable has to be removed as well as set.
        if (c.editor.empty())
            ::unsetenv("EDITOR");
        else
            ::setenv("EDITOR", c.editor.c_str(), 1);

        Result<LaunchPlan> p = plan(c.line);
        if (c.program.empty()) {
            ASSERT_FALSE(p);
            EXPECT_EQ(p.error(), kFileNotFound);
            continue;
        }
        ASSERT_TRUE(p) << "error " << p.error();
        EXPECT_EQ(p->program, bin() + "/" + c.program);
        Words expected;
        for (const std::string& a : c.arguments)
            expected.push_back(expand(a));
        EXPECT_EQ(p->arguments, expected);
    }
}

TEST_F(PlanTest, TheNamesOfAProgramThatWasNotFound)
{
    struct Case {
        std::string line, windows_name, host_name;
    } cases[] = {
        {"NOTEPAD.EXE C:\\DOC\\A.TXT", "NOTEPAD.EXE", "gedit"},
        {"winfile.exe", "winfile.exe", "nautilus"},
        {"C:\\WINDOWS\\NOTEPAD.EXE A.TXT", "C:\\WINDOWS\\NOTEPAD.EXE", "gedit"},
        {"XDG-OPEN C:\\DOC\\A.PDF", "XDG-OPEN", "xdg-open"},
        {"C:\\TOOLS\\FM.EXE /N", "C:\\TOOLS\\FM.EXE", "fm"},
        {"\"MY TOOL.COM\" x", "MY TOOL.COM", "my tool"},
        {"thunar", "thunar", "thunar"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        ProgramNames names = program_names(c.line);
        EXPECT_EQ(names.windows_name, c.windows_name) << c.line;
        EXPECT_EQ(names.host_name, c.host_name) << c.line;
    }
}

// Paths are matched on disk ignoring case and, where needed, without the DOS extension, so
// C:\TOOLS\RUN and \TOOLS\RUN.COM both reach the file run.
TEST_F(PlanTest, ProgramsByPathAndOnPathIgnoringCaseAndDosExtension)
{
    std::string run = root() + "/c/TOOLS/run";
    write_executable(run);
    write_executable(doc() + "/Build.sh");
    write_executable(bin() + "/MyTool");
    // Two files that differ only in case show that an exact spelling wins: TOOL finds TOOL, and
    // tool.com, once its extension is dropped, finds tool. This needs a host file system that
    // tells case apart.
    write_executable(bin() + "/tool");
    write_executable(bin() + "/TOOL");
    write_executable(bin() + "/gedit");
    write_executable(bin() + "/run");
    write_executable(doc() + "/gedit");
    // RUN.EXE as typed is looked for on PATH and then in the current directory before the shorter
    // RUN is tried at all, so this file wins over bin()'s run. Trying both spellings on PATH first
    // would give the other answer.
    write_executable(doc() + "/RUN.EXE");
    struct Case {
        std::string line;
        std::string program;
        Words arguments;
    } cases[] = {
        {"C:\\TOOLS\\RUN", run, {}},
        {"c:\\tools\\run.exe /X", run, {"/X"}},
        {"\\TOOLS\\RUN.COM", run, {}},
        {run + " a", run, {"a"}},
        {"BUILD.SH", doc() + "/Build.sh", {}},
        {"MYTOOL.EXE x", bin() + "/MyTool", {"x"}},
        {"mytool", bin() + "/MyTool", {}},
        {"TOOL", bin() + "/TOOL", {}},
        {"tool.com", bin() + "/tool", {}},
        // A bare name: PATH first, then the current directory, for each spelling in turn.
        {"gedit", bin() + "/gedit", {}},
        {"RUN.EXE", doc() + "/RUN.EXE", {}},
        {"run", bin() + "/run", {}},
    };
    for (const Case& c : cases) {
        Result<LaunchPlan> p = plan(c.line);
        ASSERT_TRUE(p) << c.line << " error " << p.error();
        EXPECT_EQ(p->program, c.program) << c.line;
        EXPECT_EQ(p->arguments, c.arguments) << c.line;
    }
}

// A file without execute permission is reported in two ways: found only on PATH it counts as not
// found, but named by its path or found in the current directory it gives permission denied. A
// folder on PATH is no program either, and a blank line is an invalid call, not a missing file.
TEST_F(PlanTest, ProgramsThatCannotBeStarted)
{
    write_file(doc() + "/README.TXT", "text");
    write_file(bin() + "/plain", "#!/bin/sh\n");
    std::filesystem::create_directory(bin() + "/folder");
    struct Case {
        std::string line;
        int error;
    } cases[] = {
        {"", kInvalidCall},
        {"   ", kInvalidCall},
        {"NOSUCH.EXE", kFileNotFound},
        {"C:\\NOPE\\X.EXE", kFileNotFound},
        {"plain", kFileNotFound},
        {"folder", kFileNotFound},
        {"C:\\DOC\\README.TXT", kPermissionDenied},
        {"README.TXT", kPermissionDenied},
    };
    for (const Case& c : cases) {
        Result<LaunchPlan> p = plan(c.line);
        ASSERT_FALSE(p) << c.line;
        EXPECT_EQ(p.error(), c.error) << c.line;
    }
}

// An argument is replaced only when it names an existing file or folder. /X and NOTHING.TXT name
// none and pass unchanged, and *.TXT is not expanded although a matching file exists.
TEST_F(PlanTest, ArgumentsNamingFilesBecomeHostPaths)
{
    write_executable(bin() + "/prog");
    write_file(doc() + "/README.TXT", "");
    write_file(doc() + "/My File.txt", "");
    // As a full host path this name no longer begins with a dash, so the program cannot take it
    // for an option.
    write_file(doc() + "/-rf", "");
    write_file(root() + "/c/TOOLS/Notes.txt", "");
    struct Case {
        std::string argument;  // as it stands in the command line
        std::string handed;    // what the program receives
    } cases[] = {
        {"README.TXT", "@DOC/README.TXT"},
        {"readme.txt", "@DOC/README.TXT"},
        {"C:\\DOC\\README.TXT", "@DOC/README.TXT"},
        {"\"MY FILE.TXT\"", "@DOC/My File.txt"},
        {"..\\TOOLS\\NOTES.TXT", "@ROOT/c/TOOLS/Notes.txt"},
        {"C:\\TOOLS", "@ROOT/c/TOOLS"},
        {"-rf", "@DOC/-rf"},
        {"/X", "/X"},
        {"NOTHING.TXT", "NOTHING.TXT"},
        {"*.TXT", "*.TXT"},
    };
    for (const Case& c : cases) {
        // The argument is appended as it stands, which is why the case with a blank carries its
        // own quotes.
        Result<LaunchPlan> p = plan("prog " + c.argument);
        ASSERT_TRUE(p) << c.argument;
        EXPECT_EQ(p->arguments, Words{expand(c.handed)}) << c.argument;
    }
}

TEST_F(PlanTest, TheWorkingDirectoryFollowsTheCurrentDosDirectory)
{
    write_executable(bin() + "/prog");
    // This has to come before the plan, which takes the directory current at that moment.
    ASSERT_TRUE(dos().change_directory("C:\\TOOLS"));
    Result<LaunchPlan> p = plan("prog");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->working_directory, root() + "/c/TOOLS");
}

// Unlike the plan tests, these run real processes.
class SpawnTest : public StartFixture {};

TEST_F(SpawnTest, NamesWithBlanksAndSemicolonsReachTheProgramAsOneArgumentAndRunNothing)
{
    std::string record = write_recorder("record");
    // A shell given this name unquoted would run touch and leave a file PWNED behind.
    const std::string tricky = "a b;touch PWNED";
    write_file(doc() + "/" + tricky, "");

    // Descriptor 50 stands for any file the program holds open without close-on-exec.
    int held = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(held, 0);
    // dup2 leaves the new descriptor without close-on-exec, so it would survive into the started
    // program unless the start closes it; the record's leak line tells which happened.
    ASSERT_EQ(::dup2(held, 50), 50);
    ::close(held);

    PosixStarter starter;
    // RECORD.EXE also exercises the lookup: the recorder is found as record, in another case and
    // without the extension.
    Status started = starter.start("RECORD.EXE " + quote_argument(tricky), 1);
    ::close(50);
    ASSERT_TRUE(started) << started.error();
    // The start has returned while the program still waits for "go", so it did not wait.
    let_programs_go();

    // The program is not our child, so waiting for its file is the way to learn that it has run.
    std::string got = wait_for_file(record);
    ASSERT_FALSE(got.empty()) << "the program wrote no record";
    EXPECT_NE(got.find("argc=1\narg=" + doc() + "/" + tricky + "\n"), std::string::npos) << got;
    EXPECT_NE(got.find("cwd=" + doc() + "\n"), std::string::npos) << got;
    EXPECT_NE(got.find("streams=/dev/null /dev/null /dev/null\n"), std::string::npos) << got;
    EXPECT_NE(got.find("leak=no\n"), std::string::npos) << got;
    EXPECT_NE(got.find("go=yes\n"), std::string::npos) << got;
    // Another session and another parent show that the program is detached from the test process.
    EXPECT_EQ(got.find("session=" + std::to_string(::getsid(0)) + "\n"), std::string::npos) << got;
    EXPECT_EQ(got.find("parent=" + std::to_string(::getpid()) + "\n"), std::string::npos) << got;

    // A touch run by mistake would use the program's working directory, which is doc(); the root
    // is checked too.
    EXPECT_FALSE(std::filesystem::exists(doc() + "/PWNED"));
    EXPECT_FALSE(std::filesystem::exists(root() + "/PWNED"));
    // Nothing of the start is left for us to reap.
    int status = 0;
    // ECHILD means that no child exists, neither running nor waiting to be reaped. WNOHANG keeps
    // the test from hanging if one were still running.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(SpawnTest, AnUnquotedSemicolonIsJustPartOfAnArgument)
{
    std::string record = write_recorder("record");
    // Released before the start, so this recorder need not wait.
    let_programs_go();
    PosixStarter starter;
    ASSERT_TRUE(starter.start("record a;touch PWNED", 1));
    std::string got = wait_for_file(record);
    EXPECT_NE(got.find("argc=2\narg=a;touch\narg=PWNED\n"), std::string::npos) << got;
    EXPECT_FALSE(std::filesystem::exists(doc() + "/PWNED"));
}

TEST_F(SpawnTest, FailuresOfTheStartAreReported)
{
    // The mode makes the file executable, so the failure comes from exec itself. The literal is
    // split because E is a hexadecimal digit and would otherwise be read as part of the escape.
    write_file(bin() + "/garbage",
               "\x7f"
               "ELF not really",
               0755);
    write_executable(bin() + "/fine");
    // The plans are built by hand and skip the lookup, which would reject a missing program before
    // any process was started.
    struct Case {
        const char* what;
        LaunchPlan plan;
    } cases[] = {
        {"exec fails", {bin() + "/garbage", {}, doc()}},
        {"no working directory", {bin() + "/fine", {}, root() + "/missing"}},
        {"no program", {bin() + "/missing", {}, doc()}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(spawn_detached(c.plan)) << c.what;

    PosixStarter starter;
    EXPECT_EQ(starter.start("NOSUCH.EXE C:\\DOC", 1).error(), kFileNotFound);
}

}  // namespace
}  // namespace zuv::platform
