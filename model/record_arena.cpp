#include "model/record_arena.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {
// Chunks grow from small, for the short lists of a small show, to large,
// so that a master data file needs few of them.
constexpr std::size_t kFirstChunk = std::size_t{16} << 10;
constexpr std::size_t kLargestChunk = std::size_t{4} << 20;
}  // namespace

void* CRecordArena::Allocate(std::size_t bytes, std::size_t alignment) {
    if (m_current) {
        const auto base = reinterpret_cast<std::uintptr_t>(m_current);
        const std::size_t at = ((base + m_used + alignment - 1) & ~(alignment - 1)) - base;
        if (at + bytes <= m_currentSize) {
            m_used = at + bytes;
            return m_current + at;
        }
    }
    NewChunk(bytes);
    m_used = bytes;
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
    m_currentSize = m_used = m_grown = m_lastHeld = 0;
}
