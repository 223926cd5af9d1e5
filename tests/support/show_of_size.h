#pragma once
// A show of a given size for the tests of the format's limits: the fixture
// show with its first live entry copied until the show holds that many live
// entries, written as the program writes a show.
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

inline std::string WriteShowOfSize(const CTempDir& dir, const std::string& name, int live) {
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings(store, dir.File("BACKUP00.rsk"));
    CRoskDoc doc(host, settings);
    if (!doc.Open(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk")) return std::string();
    const CCat* model = nullptr;
    int count = 0;
    for (const CCat* entry : doc.Entries()) {
        if (entry->Deleted()) continue;
        if (!model) model = entry;
        ++count;
    }
    const CCat copy = *model;
    for (; count < live; ++count) doc.Entries().AppendCopy(copy);
    const std::string path = dir.File(name);
    CTempDir::WriteFile(path, doc.Store());
    return path;
}
