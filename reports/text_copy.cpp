/*
 * Writes a job's text to a file that is opened by the first Write and released by Close, after
 * which the next job may open it again; m_failed, once set, stays set.
 */
#include "reports/text_copy.h"

#include <utility>

CTextCopyFile::CTextCopyFile(std::string fileName, EOwnFile mode) : m_fileName(std::move(fileName)), m_mode(mode) {}

CTextCopyFile::~CTextCopyFile() { Close(); }

bool CTextCopyFile::Open() {
    if (m_file) return true;
    m_openTried = true;
    m_file = OpenOwnFile(m_fileName, m_mode);
    if (!m_file) {
        m_failed = true;
        return false;
    }
    // Emptied once: the next job adds to what this one wrote.
    m_mode = EOwnFile::Append;
    return true;
}

void CTextCopyFile::Write(const std::string& text) {
    // After a failed open, text is dropped without another try until Close clears m_openTried.
    if (!m_file && (m_openTried || !Open())) return;
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size()) m_failed = true;
}

void CTextCopyFile::Flush() {
    if (m_file && std::fflush(m_file) != 0) m_failed = true;
}

void CTextCopyFile::Close() {
    if (m_file) {
        if (std::ferror(m_file)) m_failed = true;
        if (std::fclose(m_file) != 0) m_failed = true;
    }
    m_file = nullptr;
    m_openTried = false;
}
