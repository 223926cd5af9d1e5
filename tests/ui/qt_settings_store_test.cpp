/*
 * Checks CQtSettingsStore from outside: values written by one store are read back by a second one
 * on the same file, and a store given no path names the user's own file.
 */
#include "ui/qt_settings_store.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

TEST(QtSettingsStore, KeepsSectionsKeysAndLatin1TextsAcrossRuns) {
    CTempDir dir;
    const std::string path = dir.File("Showrite.ini");
    {
        CQtSettingsStore store(path);
        EXPECT_FALSE(store.Has("Settings", "Backup Copies"));
        EXPECT_EQ(store.GetInt("Settings", "Backup Copies", 20), 20);
        EXPECT_EQ(store.GetText("Settings", "SMTP", "none"), "none");
        store.SetInt("Settings", "Backup Copies", 7);
        store.SetText("Settings", "Scaling", "not a number");
        // \xe9 is é as a single Latin-1 byte, which is not valid UTF-8 by itself.
        store.SetText("Rosk File", "File", "/shows/Caf\xe9 2026.rsk");
        store.SetText("Settings", "SMTP", "");
    }
    CQtSettingsStore store(path);
    EXPECT_TRUE(store.Has("Settings", "Backup Copies"));
    EXPECT_EQ(store.GetInt("Settings", "Backup Copies", 20), 7);
    // The key exists, but its text is no number, so the default comes back.
    EXPECT_EQ(store.GetInt("Settings", "Scaling", 33024), 33024);
    EXPECT_EQ(store.GetText("Rosk File", "File", ""), "/shows/Caf\xe9 2026.rsk");
    EXPECT_TRUE(store.Has("Settings", "SMTP"));
    // A stored empty text counts as present, so "x" is not used.
    EXPECT_EQ(store.GetText("Settings", "SMTP", "x"), "");
    EXPECT_FALSE(store.Has("Rosk File", "Backup Copies"));
}

TEST(QtSettingsStore, TheUsersFileLiesInTheXdgConfigFolder) {
    CQtSettingsStore store;
    EXPECT_TRUE(QString::fromStdString(store.FileName()).endsWith("/Showrite/Showrite.ini")) << store.FileName();
}
