#pragma once
// Room for the records of one list, handed out from large chunks and given
// back all at once. A list read from a file holds its records (and their
// texts) here rather than in one allocation each, which a master data file
// of hundreds of thousands of records would pay for in time and memory.
#include <cstddef>
#include <memory>
#include <vector>

class CRecordArena {
public:
    CRecordArena() = default;
    CRecordArena(const CRecordArena&) = delete;
    CRecordArena& operator=(const CRecordArena&) = delete;

    // Room for bytes at the given alignment (a power of two), valid until
    // Release.
    void* Allocate(std::size_t bytes, std::size_t alignment);
    // Whether the address lies in room handed out here.
    bool Holds(const void* address) const;
    // Gives every chunk back.
    void Release();
    // Takes over every chunk of other, which is left empty: records built
    // in room of their own (on another thread) become this arena's.
    void Adopt(CRecordArena& other);

private:
    struct CChunk {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
    };
    std::vector<CChunk> m_chunks;
    std::size_t m_used = 0;  // of the last chunk
    // Where Holds found the last address: a list asks in the order it was
    // filled, so the next one is mostly in the same chunk.
    mutable std::size_t m_lastHeld = 0;
};
