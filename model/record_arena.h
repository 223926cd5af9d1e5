#pragma once
// Room for the records of one list, handed out from large chunks and given
// back all at once. A list read from a file holds its records (and their
// texts) here rather than in one allocation each, which a master data file
// of hundreds of thousands of records would pay for in time and memory.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class CRecordArena {
public:
    CRecordArena() = default;
    // An arena that hands out room in chunks the lender owns from the
    // moment they are made, for records built on another thread than the
    // lender's list: they are the list's whatever happens to the borrower.
    // lock guards the lender's list of them, the same for every borrower;
    // the lender's Holds and Release wait until no borrower is at work.
    CRecordArena(CRecordArena& lender, std::mutex& lock) : m_lender(&lender), m_lock(&lock) {}
    CRecordArena(const CRecordArena&) = delete;
    CRecordArena& operator=(const CRecordArena&) = delete;

    // Room for bytes at the given alignment (a power of two), valid until
    // Release.
    void* Allocate(std::size_t bytes, std::size_t alignment);
    // Whether the address lies in room handed out here, or lent from here.
    bool Holds(const void* address) const;
    // Gives every chunk back.
    void Release();

private:
    struct CChunk {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
    };
    // A new chunk of at least bytes, kept in m_chunks or, for a borrower,
    // in the lender's m_lent.
    void NewChunk(std::size_t bytes);
    // Faults in the current chunk's pages a window past m_used.
    void PopulateAhead();

    std::vector<CChunk> m_chunks;
    // Chunks that borrowers hand out.
    std::vector<CChunk> m_lent;
    // The chunk room is handed out from, and how much of it is used.
    std::byte* m_current = nullptr;
    std::size_t m_currentSize = 0;
    std::size_t m_used = 0;
    std::size_t m_grown = 0;  // the size of the last chunk made
    // How much of the current chunk has had its pages faulted in.
    std::size_t m_populated = 0;
    CRecordArena* m_lender = nullptr;
    std::mutex* m_lock = nullptr;
    // Where Holds found the last address (m_chunks, then m_lent, counted
    // as one): a list asks in the order it was filled, so the next one is
    // mostly in the same chunk.
    mutable std::size_t m_lastHeld = 0;
};
