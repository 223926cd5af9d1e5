#pragma once
// Opening a file to read only when it is a regular file of a size the
// reader takes: a pipe would block start-up, a device or a folder would
// never end or report any size at all.
#include <cstdint>
#include <cstdio>
#include <string>

enum class EFileOpen { Opened, CannotOpen, NotRegular, TooLarge };

class CReadOnlyFile {
public:
    CReadOnlyFile() = default;
    ~CReadOnlyFile();
    CReadOnlyFile(const CReadOnlyFile&) = delete;
    CReadOnlyFile& operator=(const CReadOnlyFile&) = delete;

    // Opens path when it is a regular file of at most maxBytes bytes;
    // otherwise nothing stays open and Reason() tells why.
    EFileOpen Open(const std::string& path, std::uint64_t maxBytes);
    int Fd() const { return m_fd; }
    // The open file as a stream (owned by this object); nullptr when none.
    std::FILE* Stream();
    // The size when it was opened.
    std::uint64_t Size() const { return m_size; }
    // Why the last Open failed: the system's text or the program's own.
    const std::string& Reason() const { return m_reason; }

private:
    void Close();

    int m_fd = -1;
    std::FILE* m_stream = nullptr;
    std::uint64_t m_size = 0;
    std::string m_reason;
};

// The reason given for a file over maxBytes.
std::string TooLargeReason(std::uint64_t maxBytes);
