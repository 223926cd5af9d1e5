#include "model/record_arena.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
// Chunks grow from small, for the short lists of a small show, to large,
// so that a master data file needs few of them.
constexpr std::size_t kFirstChunk = std::size_t{16} << 10;
constexpr std::size_t kLargestChunk = std::size_t{4} << 20;

// A large chunk's fresh pages are faulted in a window at a time, ahead of
// the room handed out, by one call rather than one fault a page as records
// are first written. A window, not the whole chunk: the last chunk of a list
// is mostly partly used. Only a hint (kernels before 5.14 do not know it).
constexpr std::size_t kPopulateFrom = std::size_t{256} << 10;
constexpr std::size_t kPopulateWindow = std::size_t{128} << 10;

#if defined(MADV_POPULATE_WRITE)
std::uintptr_t PageSize() {
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return page;
}
#endif
}  // namespace

void CRecordArena::PopulateAhead() {
#if defined(MADV_POPULATE_WRITE)
    const std::uintptr_t page = PageSize();
    const auto base = reinterpret_cast<std::uintptr_t>(m_current);
    // Whole pages inside the chunk only; the pages at its ends fault as
    // they always did.
    const std::uintptr_t last = (base + m_currentSize) & ~(page - 1);
    const std::uintptr_t from = (base + m_populated + page - 1) & ~(page - 1);
    const std::uintptr_t to = std::min((base + m_used + kPopulateWindow + page - 1) & ~(page - 1), last);
    m_populated = to >= last ? m_currentSize : to - base;
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    m_populated = m_currentSize;
#endif
}

void* CRecordArena::Allocate(std::size_t bytes, std::size_t alignment) {
    if (m_current) {
        const auto base = reinterpret_cast<std::uintptr_t>(m_current);
        const std::size_t at = ((base + m_used + alignment - 1) & ~(alignment - 1)) - base;
        if (at + bytes <= m_currentSize) {
            m_used = at + bytes;
            if (m_used > m_populated) PopulateAhead();
            return m_current + at;
        }
    }
    NewChunk(bytes);
    m_used = bytes;
    if (m_currentSize >= kPopulateFrom) PopulateAhead();
    return m_current;
}

void CRecordArena::NewChunk(std::size_t bytes) {
    const std::size_t grown = m_grown == 0 ? kFirstChunk : std::min(m_grown * 2, kLargestChunk);
    // new[] of bytes gives room aligned for any fundamental type.
    const std::size_t size = std::max(grown, bytes);
    CChunk chunk{std::make_unique_for_overwrite<std::byte[]>(size), size};
    std::byte* made = chunk.bytes.get();
    if (m_lender) {
        std::lock_guard lock(*m_lock);
        m_lender->m_lent.push_back(std::move(chunk));
    } else {
        m_chunks.push_back(std::move(chunk));
    }
    m_grown = size;
    m_current = made;
    m_currentSize = size;
    // Small chunks come from room the allocator has mostly touched already.
    m_populated = size >= kPopulateFrom ? 0 : size;
}

bool CRecordArena::Holds(const void* address) const {
    const std::less<const void*> before;
    const auto* byte = static_cast<const std::byte*>(address);
    const std::size_t count = m_chunks.size() + m_lent.size();
    auto inside = [&](std::size_t i) {
        const CChunk& chunk = i < m_chunks.size() ? m_chunks[i] : m_lent[i - m_chunks.size()];
        return !before(byte, chunk.bytes.get()) && before(byte, chunk.bytes.get() + chunk.size);
    };
    if (m_lastHeld < count && inside(m_lastHeld)) return true;
    for (std::size_t i = 0; i < count; ++i) {
        if (!inside(i)) continue;
        m_lastHeld = i;
        return true;
    }
    return false;
}

void CRecordArena::Release() {
    m_chunks.clear();
    m_lent.clear();
    m_current = nullptr;
    m_currentSize = m_used = m_grown = m_lastHeld = m_populated = 0;
}
