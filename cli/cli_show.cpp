#include "cli/cli_show.h"

#include "cli/process_end.h"

CCliShow::CCliShow(CCliContext& context)
    : m_context(context),
      m_settings(m_store, "BACKUP00.rsk"),
      m_document(std::make_unique<CRoskDoc>(context.host, m_settings)) {}

void CCliShow::LeaveToProcessEnd() {
    // The document holds no file and refers to nothing it would write back.
    ::LeaveToProcessEnd(m_document);
}

int CCliShow::Open(const std::string& path, bool holdsLock) {
    std::string message;
    switch (m_document->OpenQuietly(path, message)) {
        case EOpenStatus::Opened: {
            // A show past the file's limits opens, and the clerk is told so.
            if (!m_document->OpenNotice().empty())
                m_context.host.MessageBox(m_document->OpenNotice(), EButtons::Ok, EIcon::Exclamation);
            const std::string problem = m_day.Load(holdsLock);
            if (!problem.empty()) m_context.host.MessageBox(problem, EButtons::Ok, EIcon::Exclamation);
            return kExitOk;
        }
        case EOpenStatus::Refused: return Refuse(m_context, message);
        case EOpenStatus::Unreadable:
            // A file that cannot be read is an I/O error, not refused data.
            Refuse(m_context, message);
            return kExitUsage;
    }
    return kExitUsage;
}
