// A show that holds as many entries as its data file can: the clerk is told
// before keying a new entry, at start and on a form emptied while the show
// filled up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/entry_rules.h"
#include "support/form_keys.h"
#include "support/show_of_size.h"
#include "support/temp_dir.h"

namespace {

const std::string kNotice = std::string("message=") + ShowFullNotice(kMaxLiveEntries);

std::string MakeShow(const CTempDir& dir, int live) { return WriteShowOfSize(dir, "full.rsk", live); }

TEST(FormShowFull, TheClerkIsToldOnceAtStartWhenTheShowIsFull) {
    for (const int live : {kMaxLiveEntries - 1, kMaxLiveEntries}) {
        SCOPED_TRACE(live);
        CTempDir source;
        CFormKeys form(CFormKeys::CFiles{MakeShow(source, live), {}, nullptr});
        // The start's messages, as the session's host heard them.
        CReplayHost host;
        CMemorySettingsStore store;
        CTempDir work;
        work.WorkIn();
        CFormSession session(host, store);
        std::string message;
        ASSERT_TRUE(session.Start(form.ShowPath(), 0, message)) << message;
        const auto told = std::count(host.Log().begin(), host.Log().end(), kNotice);
        EXPECT_EQ(told, live == kMaxLiveEntries ? 1 : 0);
    }
}

TEST(FormShowFull, AFormEmptiedBeforeTheShowFilledTellsAtTheFirstKeyAndTakesTheKey) {
    CTempDir source;
    CFormKeys form(CFormKeys::CFiles{MakeShow(source, kMaxLiveEntries - 1), {}, nullptr});
    EXPECT_TRUE(form.Keys("{F2}").size() == 1u);  // the confirm list's status only
    // The show fills behind the empty form, as an entry coming in by
    // another way than the form would fill it.
    CRoskDoc& doc = form.Session().App().Document();
    const CCat copy = doc.Entries().At(0);
    doc.AddToCounters(doc.Entries().AppendCopy(copy), false);

    const std::vector<std::string> log = form.Keys("0180");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), kNotice);
    EXPECT_EQ(std::count(log.begin(), log.end(), kNotice), 1);
    // The keys still went in: an entry of the show can be called up.
    EXPECT_EQ(form.Text(2).substr(0, 4), "0180");
}

}  // namespace
