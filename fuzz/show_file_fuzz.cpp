// The show data file as the document opens it: show section, people section
// and entry section, in the current and the older layouts. A file that loads
// without complaint must store, load again without complaint and store to the
// same bytes; its live entries must go through the catalog order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/cat_list.h"
#include "model/person.h"
#include "platform/clock.h"
#include "platform/settings_store.h"

namespace {

struct CFuzzWorld {
    CFixedClock clock{1018300000};
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings{store, "/nonexistent/BACKUP00.rsk"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CFuzzWorld world;
    CRoskDoc doc(world.host, world.settings, world.clock);
    doc.Load(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc.LoadMessage().empty()) return 0;

    // Open keeps the people the entries use; here every person is kept, so
    // the people section goes round as well.
    for (CPerson* person : doc.People()) person->MarkUsed();
    CCatList catalog(EOwnership::Referring);
    doc.Entries().NumberCatalog(catalog, doc.ShowDate());

    const std::string stored = doc.Store();
    CRoskDoc again(world.host, world.settings, world.clock);
    again.Load(stored);
    if (!again.LoadMessage().empty()) std::abort();  // what we wrote, we must read
    for (CPerson* person : again.People()) person->MarkUsed();
    if (again.Store() != stored) std::abort();  // and it must come back unchanged
    return 0;
}
