#pragma once
// A show document in a fresh work folder with the window's report commands
// over it: what the printing tests start from. The text log's name is reset
// before and after, so each test logs into its own folder.
#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "reports/report_registry.h"
#include "support/temp_dir.h"
#include "ui/print/report_ui.h"

class CReportUiShow {
protected:
    CReportUiShow() : m_docSettings(m_store, "BACKUP00.rsk"), m_doc(m_host, m_docSettings) {
        m_dir.WorkIn();
        LogResetName();
    }
    ~CReportUiShow() { LogResetName(); }

    CTempDir m_dir;
    CMemorySettingsStore m_store;
    CStoreDocSettings m_docSettings;
    CScriptedHost m_host;
    CRoskDoc m_doc;
    CDocumentReportSource m_source{m_doc, m_host, m_store};
    CReportUi m_reports{nullptr, m_host, [this] { return &m_source; }};
};
