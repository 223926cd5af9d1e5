// A symbolic link planted in the place of each file the program writes or
// appends to: the file it points to is never written, and the link is
// refused with the program's message or replaced by the program's own file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mail/smtp_peer.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Runs the command-line program once per table row, in a fresh work folder where one output file
// name is already a symbolic link to a victim file outside that folder. After each run the victim
// must hold its old bytes, and the planted name shows how the program dealt with the link: still a
// link when refused, a regular file when replaced. The exit code and, where a row gives one, the
// message on standard error are checked too. A refusal does not always fail the command: the
// summary.txt and sent.txt rows still expect exit code 0.
enum class ELink { Refused, Replaced };

TEST(CliPlantedLinks, NoFileThroughALinkIsEverWritten) {
    const std::string fixture = std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk";
    std::string damagedMaster = CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/master/master.cdm");
    // Half a master file stands in for a damaged one; the trace.txt row reads it and expects exit
    // code 1.
    damagedMaster.resize(damagedMaster.size() / 2);
    mailtest::CSmtpPeer peer(mailtest::CSmtpPeer::EKind::kAiosmtpd);

    struct CCase {
        const char* file;               // in the work folder "work", where the link is planted
        std::vector<std::string> args;  // after "-C work"; "@" stands for the work folder
        int exitCode;
        ELink link;
        const char* said;  // on standard error, or nullptr
    } const cases[] = {
        {"summary.txt",
         {"report", "summary", "@/show.rsk", "--record", "@/out.rec"},
         0,
         ELink::Refused,
         "message=Could not write summary.txt: it is a symbolic link, and Showrite does not write through links. "
         "The summary is printed without it."},
        {"trace.txt", {"master", "@/damaged.cdm"}, 1, ELink::Refused, nullptr},
        {"sent.txt",
         {"--answer", "no", "mail-confirmation", "@/show.rsk", "--entries", "3,5,1", "--server", peer.Server()},
         0,
         ELink::Refused,
         nullptr},
        {"showrite.txt",
         {"export", "@/show.rsk", "@"},
         1,
         ELink::Refused,
         "error=the association files were not written: @/showrite.txt: it is a symbolic link"},
        {"OSR.txt",
         {"export", "@/show.rsk", "@"},
         1,
         ELink::Refused,
         "error=the association files were not written: @/OSR.txt: it is a symbolic link"},
        {"out.cdm",
         {"make-master", "@/out.cdm", "@/show.rsk"},
         1,
         ELink::Refused,
         "error=the master data file @/out.cdm was not written: it is a symbolic link"},
        {"srw.run", {"keys", "@/show.rsk", "@/script.txt", "--save"}, 1, ELink::Refused, "is not a regular file"},
        {"BACKUP08.rsk", {"keys", "@/show.rsk", "@/script.txt", "--save"}, 0, ELink::Replaced, nullptr},
        {"out.txt", {"report", "exhibitor-list", "@/show.rsk", "--text", "@/out.txt"}, 0, ELink::Replaced, nullptr},
        {"out.rec", {"report", "exhibitor-list", "@/show.rsk", "--record", "@/out.rec"}, 0, ELink::Replaced, nullptr},
        {"out.pdf", {"report", "exhibitor-list", "@/show.rsk", "--pdf", "@/out.pdf"}, 0, ELink::Replaced, nullptr},
        {"out.png", {"form-image", "@/show.rsk", "@/out.png"}, 0, ELink::Replaced, nullptr},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.file);
        CTempDir dir;
        const std::string work = dir.File("work");
        std::filesystem::create_directory(work);
        // Replaces one '@' at a time and searches again from the start, so it ends only if the
        // work path itself holds no '@'. With work "/t/work", "@/out.rec" becomes
        // "/t/work/out.rec".
        auto inWork = [&work](std::string text) {
            for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, work);
            return text;
        };
        CTempDir::WriteFile(work + "/show.rsk", CTempDir::ReadFile(fixture));
        CTempDir::WriteFile(work + "/damaged.cdm", damagedMaster);
        CTempDir::WriteFile(work + "/script.txt", "{Tab}");
        const std::string victim = dir.File("victim.txt");
        CTempDir::WriteFile(victim, "the clerk's own file\n");
        const std::string planted = work + "/" + c.file;
        // Creating a link throws if the name is taken, so no row may plant over show.rsk,
        // damaged.cdm or script.txt.
        std::filesystem::create_symlink(victim, planted);

        std::vector<std::string> args = {"-C", work};
        for (const std::string& arg : c.args) args.push_back(inWork(arg));
        const CCliRun run = RunShowriteCli(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(CTempDir::ReadFile(victim), "the clerk's own file\n");
        // This looks at the name itself without following it, so it tells a kept link from a new
        // file.
        EXPECT_EQ(std::filesystem::is_symlink(planted), c.link == ELink::Refused);
        if (c.link == ELink::Replaced) {
            // This check follows links and would pass for the victim too; it means something only
            // together with the one before it.
            EXPECT_TRUE(std::filesystem::is_regular_file(planted));
        }
        if (c.said) {
            // The expected message goes through the same '@' replacement, because the program
            // names the full path.
            EXPECT_NE(run.err.find(inWork(c.said)), std::string::npos) << run.err;
        }
    }
}

}  // namespace
