#include "model/record_arena.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>

namespace {
// Chunks grow from small, for the short lists of a small show, to large,
// so that a master data file needs few of them.
constexpr std::size_t kFirstChunk = std::size_t{16} << 10;
constexpr std::size_t kLargestChunk = std::size_t{4} << 20;
}  // namespace

void* CRecordArena::Allocate(std::size_t bytes, std::size_t alignment) {
    if (!m_chunks.empty()) {
        CChunk& last = m_chunks.back();
        const auto base = reinterpret_cast<std::uintptr_t>(last.bytes.get());
        const std::size_t at = ((base + m_used + alignment - 1) & ~(alignment - 1)) - base;
        if (at + bytes <= last.size) {
            m_used = at + bytes;
            return last.bytes.get() + at;
        }
    }
    const std::size_t grown = m_chunks.empty() ? kFirstChunk : std::min(m_chunks.back().size * 2, kLargestChunk);
    // new[] of bytes gives room aligned for any fundamental type.
    const std::size_t size = std::max(grown, bytes);
    m_chunks.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    m_used = bytes;
    return m_chunks.back().bytes.get();
}

bool CRecordArena::Holds(const void* address) const {
    const std::less<const void*> before;
    const auto* byte = static_cast<const std::byte*>(address);
    auto inside = [&](const CChunk& chunk) {
        return !before(byte, chunk.bytes.get()) && before(byte, chunk.bytes.get() + chunk.size);
    };
    if (m_lastHeld < m_chunks.size() && inside(m_chunks[m_lastHeld])) return true;
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        if (!inside(m_chunks[i])) continue;
        m_lastHeld = i;
        return true;
    }
    return false;
}

void CRecordArena::Release() {
    m_chunks.clear();
    m_used = m_lastHeld = 0;
}

void CRecordArena::Adopt(CRecordArena& other) {
    if (&other == this || other.m_chunks.empty()) return;
    if (m_chunks.empty()) {
        m_chunks = std::move(other.m_chunks);
        m_used = other.m_used;
    } else {
        // Before this arena's last chunk, which goes on handing out room.
        m_chunks.insert(m_chunks.end() - 1, std::make_move_iterator(other.m_chunks.begin()),
                        std::make_move_iterator(other.m_chunks.end()));
    }
    other.m_chunks.clear();
    other.m_used = other.m_lastHeld = 0;
    m_lastHeld = 0;
}
