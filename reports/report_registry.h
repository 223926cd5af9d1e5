#pragma once
// The report kinds that exist: each kind's page routine is made from the
// open show by a factory listed in one table (report_registry.cpp). A new
// report adds its row there; the menus and `showrite-cli report` offer
// only the kinds listed.
//
// CDocumentReportSource is the report source over an open document that
// the main window and the command-line tool hand to CReportJob: it numbers
// the catalog into a list the page routines read and makes each kind's
// page routine the first time a job asks for it.
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include "reports/report_kind.h"

#include "app/confirm_list.h"
#include "app/entry_form_fields.h"
#include "model/cat_list.h"
#include "reports/report_command.h"
#include "reports/report_page.h"
#include "reports/show_report_source.h"

class CDIB;
class CCatalogMarks;
class CHost;
class CRoskDoc;
class CSettingsStore;

// What a page routine may read while it lays out pages.
class CReportData {
public:
    CReportData(CRoskDoc& document, CHost& host, const CSettingsStore& settings)
        : m_document(document), m_host(host), m_settings(settings) {}
    CReportData(const CReportData&) = delete;
    CReportData& operator=(const CReportData&) = delete;

    CRoskDoc& Document() const { return m_document; }
    CHost& Host() const { return m_host; }
    // The user's settings (the implementer's texts among them).
    const CSettingsStore& Settings() const { return m_settings; }
    // The live entries in catalog order, with their catalog numbers, as the
    // last NumberCatalog of the job left them.
    CCatList& Catalog() { return m_catalog; }
    const CCatList& Catalog() const { return m_catalog; }
    // The form view's confirm list (an empty one of its own until the owner
    // names it, before the first confirmation job).
    CConfirmList& ConfirmList() const { return *m_confirmList; }
    void SetConfirmList(CConfirmList& list) { m_confirmList = &list; }

    // The printed entry form's view of the form and its logo, set by
    // whoever owns the form (not owned).
    using CEntryFormSource = std::function<CEntryFormFields()>;
    void SetEntryForm(CEntryFormSource source, const CDIB* logo) {
        m_entryForm = std::move(source);
        m_logo = logo;
    }
    const CEntryFormSource& EntryFormSource() const { return m_entryForm; }
    const CDIB* Logo() const { return m_logo; }

    // The ring whose judge's book and absentee list are printed; 0 for
    // every ring with a judge (what the menu prints).
    const int& BookRing() const { return m_bookRing; }
    void SetBookRing(int ring) { m_bookRing = ring; }

    // A marked catalog's results, set by whoever keeps them (not owned);
    // nullptr prints the catalog's blanks.
    const CCatalogMarks* CatalogMarks() const { return m_marks; }
    void SetCatalogMarks(const CCatalogMarks* marks) { m_marks = marks; }

private:
    CRoskDoc& m_document;
    CHost& m_host;
    const CSettingsStore& m_settings;
    CEntryFormSource m_entryForm;
    const CDIB* m_logo = nullptr;
    int m_bookRing = 0;
    const CCatalogMarks* m_marks = nullptr;
    CCatList m_catalog{EOwnership::Referring};
    CConfirmList m_noEntries;
    CConfirmList* m_confirmList = &m_noEntries;
};

using CReportPageFactory = std::unique_ptr<CReportPage> (*)(CReportData& data);

// The factory of a kind's page routine; nullptr for a kind not built yet.
CReportPageFactory ReportPageFactory(EReportKind kind);
bool HasReportPage(EReportKind kind);
// The commands whose kind exists, in the order of the commands table.
std::vector<const CReportCommandInfo*> AvailableReportCommands();

class CDocumentReportSource : public CShowReportSource {
public:
    CDocumentReportSource(CRoskDoc& document, CHost& host, const CSettingsStore& settings);

    // The form view's list of entries waiting for a printed confirmation.
    bool IsConfirmListEmpty() const override { return m_data.ConfirmList().IsEmpty(); }
    void SetConfirmList(CConfirmList& list) { m_data.SetConfirmList(list); }
    void NumberCatalog() override;
    CReportPage* PageRoutine(EReportKind kind) override;

    CReportData& Data() { return m_data; }

private:
    CRoskDoc& m_document;
    CReportData m_data;
    std::map<EReportKind, std::unique_ptr<CReportPage>> m_routines;
};
