#include "app/master_data.h"

#include <gtest/gtest.h>

#include "headless/scripted_host.h"
#include "persistence/text_log.h"
#include "support/temp_dir.h"

namespace {

// The reader only describes a failed load; start-up logs it as it is (the
// text carries no line feed) and shows one stop box.
TEST(MasterDataTest, AFailedLoadIsLoggedAndShownOnceAGoodOneNotAtAll) {
    CTempDir dir;
    dir.WorkIn();
    LogStart("trace.txt");
    const CMasterLoad failed{EMasterError::Entries, "Error in 'rosk.cdm' after entry 'Cat One' (record 1).",
                             "Error reading entry in 'rosk.cdm'. See 'trace.txt' for details."};
    CScriptedHost host;
    ReportMasterLoad(failed, host);
    EXPECT_EQ(CTempDir::ReadFile("trace.txt"), failed.logText);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, failed.message);
    EXPECT_EQ(host.Messages()[0].buttons, EButtons::Ok);
    EXPECT_EQ(host.Messages()[0].icon, EIcon::Stop);

    CScriptedHost quiet;
    ReportMasterLoad(CMasterLoad{}, quiet);
    EXPECT_TRUE(quiet.Messages().empty());
    EXPECT_EQ(CTempDir::ReadFile("trace.txt"), failed.logText);
    LogResetName();
}

}  // namespace
