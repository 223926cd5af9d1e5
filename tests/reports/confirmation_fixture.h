/*
 * Builds one show with known people and texts, to which a test adds entries one at a time. The
 * constructor fills the document; each Confirm call then appends an entry to the document first
 * and to the confirm list second. Document, list and host are public because the confirmation code
 * takes them as separate arguments.
 */
#pragma once
// A show document with an entry clerk, two owners and the confirm list, as
// the confirmations (printed and e-mailed) read them; the entries come from
// support/show_builder.h.
#include <string>
#include <vector>

#include "app/confirm_list.h"
#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/person.h"
#include "platform/settings_store.h"
#include "support/show_builder.h"

class CConfirmShow {
public:
    static constexpr std::int32_t kClerk = 9;

    explicit CConfirmShow(const CClock& clock = SystemClock())
        : m_settings(m_store, "BACKUP00.rsk"), document(host, m_settings, clock) {
        CShow& show = document.Show();
        show.Reset("Sunny Valley Cat Club");
        show.SetShowMonth(3);
        show.SetShowDay(7);
        show.SetShowYear(2026);
        show.SetCatalogListing("Sunny Valley Cat Club - March 7, 2026");
        show.SetCoverLine(0, "Thank you for entering.");
        show.SetCoverLine(2, ".");
        show.SetConfirmationLine(0, "Please check every entry.");
        show.SetConfirmationLine(2, "Call the clerk with any change.");
        show.SetEntryClerk(kClerk);
        CPerson& clerk =
            document.People().Add(MakePerson({"Clerk, Carol", kClerk, 6, "1 Main Street", "Columbus", "OH", "43215"}));
        clerk.SetAreaCode(614);
        clerk.SetPhone("555-0100");
        clerk.SetEmail("clerk@example.com");
        document.People().Add(MakePerson({"Lee, Ann", 1}));
        document.People().Add(MakePerson({"Smith, Bob", 2, 4, "4 Elm Road", "Dayton", "", "45402"}));
    }

    // Appends an entry to the show and to the confirm list.
    CCat& Confirm(CEntrySpec spec) {
        // A spec that still has the default name is named by its position, CAT 1 for the first
        // entry. The size is read before the append, hence the + 1.
        spec.name = spec.name == CEntrySpec{}.name ? "CAT " + std::to_string(document.Entries().Size() + 1) : spec.name;
        CCat& entry = document.Entries().Append(MakeEntry(spec));
        list.Append(entry);
        return entry;
    }

    CScriptedHost host;
    CConfirmList list;

private:
    CMemorySettingsStore m_store;
    CStoreDocSettings m_settings;

public:
    // Must stay declared below host and m_settings: members are built in declaration order, and
    // its constructor is given both.
    CRoskDoc document;
};
