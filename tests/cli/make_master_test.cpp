// showrite-cli make-master: people and cats of several sources merged into
// one scrambled master data file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "app/master_data.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "persistence/master_file.h"
#include "platform/settings_store.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Builds master data files with make-master and reads them back, both through the program's own
// reader and through the master command, to check which records survive. Sources come from the
// buckeye show: its text export, an edited copy, deliberately damaged copies, or an earlier master
// file. The tests edit a show by opening it as a document, changing people and cats in memory and
// writing the stored bytes to a temporary folder. Cats are looked up by registration serial,
// because their names are among the things that change.
std::string Show(const std::string& name) { return std::string(SHOWRITE_TEST_DATA) + "/shows/" + name; }

// What one read of a master file gives: the two lists and the load result, whose error and logText
// tell whether the records were sound.
struct CMaster {
    CPeople people;
    CCatList cats;
    CMasterLoad load;
};

// Never returns null. If the file gives no load result, the test is marked failed and load keeps
// its default value, so callers check the list sizes or load.error themselves.
std::unique_ptr<CMaster> ReadMaster(const std::string& path) {
    auto master = std::make_unique<CMaster>();
    CMemorySettingsStore settings;
    const auto load = ReadMasterDataFile(path, settings, false, master->people, master->cats);
    EXPECT_TRUE(load.has_value()) << path;
    if (load) master->load = *load;
    return master;
}

// Returns the first match, still owned by the list, so it is valid only while the list lives. The
// nullptr for no match is also how the tests check that a cat was left out.
const CCat* CatBySerial(const CCatList& cats, std::int32_t serial) {
    for (const CCat* cat : cats)
        if (cat->RegistrationSerial() == serial) return cat;
    return nullptr;
}

// The same show a year on: an owner moved, a cat was renamed, and a
// newcomer brought a new cat.
std::string LaterShow(CTempDir& dir) {
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings(store, dir.File("BACKUP00.rsk"));
    CRoskDoc doc(host, settings);
    std::string message;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(doc.OpenQuietly(Show("buckeye.rsk"), message), EOpenStatus::Opened) << message;
    doc.People().FindById(1)->SetStreet("99 New Street");
    // The serial stays 34567 while the name changes, so a merge has to see both versions as one
    // cat.
    for (CCat* cat : doc.Entries())
        if (cat->RegistrationSerial() == 34567) cat->SetName("Lady Lynx Grande");
    CPersonFields newcomer;
    // Must equal the owner number given to the new cat below, or the cat would point at somebody
    // else.
    newcomer.id = 9;
    newcomer.name = "Newcomer, Nina";
    doc.People().Add(std::make_unique<CPerson>(newcomer)).MarkUsed();
    // Copying an existing entry fills in the remaining fields; the name, serial and owner are then
    // replaced to make it a different cat.
    auto cat = std::make_unique<CCat>(doc.Entries().At(0));
    cat->SetName("Nina's Kitten");
    cat->SetRegistrationSerial(77777);
    cat->SetOwner(9);
    doc.Entries().Append(std::move(cat));
    const std::string path = dir.File("later.rsk");
    CTempDir::WriteFile(path, doc.Store());
    return path;
}

TEST(CliMakeMasterTest, MergesSourcesAndTheLaterOneWins) {
    CTempDir dir;
    ASSERT_EQ(RunShowriteCli({"export", Show("buckeye.rsk"), dir.Path().string()}).exitCode, 0);
    const std::string export2001 = dir.File("showrite.txt");
    const std::string later = LaterShow(dir);

    // The same two sources in both orders. Street and cat name must follow whichever source comes
    // last, while the counts stay the same.
    const struct {
        const char* what;
        std::vector<std::string> sources;
        const char* street;
        const char* catName;
    } cases[] = {
        {"export, then the later show", {export2001, later}, "99 New Street", "Lady Lynx Grande"},
        {"the later show, then the export", {later, export2001}, "12 Oak Street", "Lady Lynx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases write to the same path, so the second also has to replace an existing file,
        // and its result is the source for the copy made after the loop.
        const std::string out = dir.File("rosk.cdm");
        std::vector<std::string> args = {"make-master", out};
        args.insert(args.end(), c.sources.begin(), c.sources.end());
        const CCliRun run = RunShowriteCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The seven people the 2001 files keep (owners, clerk, judges) and
        // the newcomer; four live registered cats of 2001 (not the withdrawn
        // one, not those without a serial) and the new one.
        EXPECT_EQ(run.out, "people=8\nentries=5\n");

        auto master = ReadMaster(out);
        EXPECT_EQ(master->load.error, EMasterError::None) << master->load.logText;
        ASSERT_EQ(master->people.Size(), 8u);
        EXPECT_EQ(master->people.FindById(1)->Street(), c.street);
        EXPECT_NE(master->people.FindById(-7), nullptr);
        // The newcomer keeps id 9 through the merge, and the new cat's owner number, checked
        // below, still leads to her.
        EXPECT_NE(master->people.FindById(9), nullptr);
        ASSERT_EQ(master->cats.Size(), 5u);
        EXPECT_EQ(CatBySerial(master->cats, 34567)->Name(), c.catName);
        EXPECT_EQ(CatBySerial(master->cats, 77777)->Owner(), 9);
        EXPECT_EQ(CatBySerial(master->cats, 23456), nullptr);

        // The master command must read the finished file without error and count the same records
        // as make-master reported.
        const CCliRun check = RunShowriteCli({"master", out});
        EXPECT_EQ(check.exitCode, 0);
        EXPECT_EQ(check.out, "people=8\nentries=5\n");
    }

    // A master data file is a source too.
    const CCliRun again = RunShowriteCli({"make-master", dir.File("copy.cdm"), dir.File("rosk.cdm")});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "people=8\nentries=5\n");
    EXPECT_EQ(CTempDir::ReadFile(dir.File("copy.cdm")).substr(0, 200),
              CTempDir::ReadFile(dir.File("rosk.cdm")).substr(0, 200));
}

TEST(CliMakeMasterTest, DamagedSourcesWriteNothing) {
    CTempDir dir;
    ASSERT_EQ(RunShowriteCli({"export", Show("buckeye.rsk"), dir.Path().string()}).exitCode, 0);
    std::string spoiled = CTempDir::ReadFile(dir.File("showrite.txt"));
    // Changes one letter and keeps the length, so the text still looks like an export. The name
    // has to be in the export, as the result of find is used as an index unchecked.
    spoiled[spoiled.find("Lady Lynx")] = 'l';
    CTempDir::WriteFile(dir.File("spoiled.txt"), spoiled);
    std::string damaged = CTempDir::ReadFile(Show("buckeye.rsk"));
    // Swaps 15 characters for 15, so only the last digit changes, 24 to 25, and no field moves.
    damaged.replace(damaged.find("|11|60| | | |24"), 15, "|11|60| | | |25");
    CTempDir::WriteFile(dir.File("damaged.rsk"), damaged);

    // Exit code 1 stands for a source that was read and found damaged, 2 for a missing file or no
    // source at all. An empty err means the error text is not compared. In the second case a good
    // source comes before the damaged one, and still nothing may be written.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    } cases[] = {
        {{"make-master", dir.File("out.cdm"), dir.File("spoiled.txt")},
         1,
         "error=Error reading entries in '" + dir.File("spoiled.txt") + "'\n"},
        {{"make-master", dir.File("out.cdm"), Show("buckeye.rsk"), dir.File("damaged.rsk")},
         1,
         "error=Error reading entries after 'Sunny Boy' (record 1)\n"},
        {{"make-master", dir.File("out.cdm"), dir.File("missing.rsk")}, 2, ""},
        {{"make-master", dir.File("out.cdm")}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CCliRun run = RunShowriteCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (!c.err.empty()) {
            EXPECT_EQ(run.err, c.err);
        }
        // All cases name the same output, so a file left by one would also fail those after it.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.cdm")));
    }
}

// What the reader cannot take back is not written: control characters in
// texts (which scrambling can turn into line ends) become blanks, and an
// entry with color class code 0 (which reads as the end of its section) is
// left out with a line in the log. What is reported made reads back.
TEST(CliMakeMasterTest, WritesOnlyWhatReadsBack) {
    CTempDir dir;
    std::string controls;
    // Collects the 32 bytes 0 to 31. Appending them one at a time keeps the zero byte, which would
    // end a C string.
    for (int byte = 0; byte < ' '; ++byte) controls += static_cast<char>(byte);
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings(store, dir.File("BACKUP00.rsk"));
    CRoskDoc doc(host, settings);
    std::string message;
    ASSERT_EQ(doc.OpenQuietly(Show("buckeye.rsk"), message), EOpenStatus::Opened) << message;
    doc.People().FindById(1)->SetStreet("12" + controls + "Oak");
    CCat* coded0 = nullptr;
    for (CCat* cat : doc.Entries()) {
        if (cat->RegistrationSerial() == 34567) cat->SetName("Lady" + controls + "Lynx");
        if (cat->RegistrationSerial() == 12345) coded0 = cat;
    }
    // The code is changed only after the cat is known to be there; otherwise the test could pass
    // without having tried code 0.
    ASSERT_NE(coded0, nullptr);
    coded0->SetClassCode(0);
    const std::string source = dir.File("controls.rsk");
    CTempDir::WriteFile(source, doc.Store());

    // The output name is relative and lands in the folder given with -C, where trace.txt is looked
    // for as well.
    const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "make-master", "rosk.cdm", source});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The cat with code 0 is left out of the four cats the show gives.
    EXPECT_EQ(run.out, "people=7\nentries=3\n");
    // Reading back must give the counts reported when writing; a record that ended its section
    // early would lower them.
    EXPECT_EQ(RunShowriteCli({"master", dir.File("rosk.cdm")}).out, run.out);
    auto master = ReadMaster(dir.File("rosk.cdm"));
    EXPECT_EQ(master->load.error, EMasterError::None) << master->load.logText;
    // Each control character becomes one blank, none dropped or merged: 2 + 32 + 3 = 37 characters
    // in the street.
    EXPECT_EQ(master->people.FindById(1)->Street(), "12" + std::string(controls.size(), ' ') + "Oak");
    ASSERT_NE(CatBySerial(master->cats, 34567), nullptr);
    EXPECT_EQ(CatBySerial(master->cats, 34567)->Name(), "Lady" + std::string(controls.size(), ' ') + "Lynx");
    EXPECT_EQ(CatBySerial(master->cats, 12345), nullptr);
    // The log names the cat by name and serial, so the user can find the entry missing from the
    // count.
    EXPECT_NE(CTempDir::ReadFile(dir.File("trace.txt"))
                  .find("Entry 'Sunny Boy' (12345) left out of the master format: its color class code is 0\n"),
              std::string::npos);
}

}  // namespace
