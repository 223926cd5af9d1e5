/*
 * Keeps the texts of one record in a single block of bytes and finds a text by walking the stored
 * lengths from the front, as no offsets are kept. Set replaces one entry and shifts those behind
 * it, Assign builds the whole block, and GetAll reads it in one pass. An m_size of 0 stands for
 * all texts empty, with no bytes to walk. An m_capacity of 0 beside a block means that the bytes
 * lie in an arena: they are not deleted here, and a change goes to a new block.
 */
#include "model/text_pack.h"

#include "model/record_arena.h"

#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

constexpr unsigned char kLongLength = 255;
constexpr std::size_t kLongHeader = 1 + sizeof(std::uint32_t);

// An empty text takes its length byte alone. A text of 3 bytes takes 1 + 3 + 1 = 5, one of 255
// takes 5 + 255 + 1 = 261. WriteEntry must fill exactly this many bytes, because Assign advances
// by this figure.
std::size_t EntrySize(std::size_t length) {
    if (length == 0) return 1;
    return (length < kLongLength ? 1 : kLongHeader) + length + 1;
}

void WriteEntry(char* p, std::string_view text) {
    if (text.size() < kLongLength) {
        *p++ = static_cast<char>(text.size());
    } else {
        *p++ = static_cast<char>(kLongLength);
        const auto length = static_cast<std::uint32_t>(text.size());
        std::memcpy(p, &length, sizeof length);
        p += sizeof length;
    }
    if (text.empty()) return;
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
}

std::uint32_t CheckedSize(std::size_t bytes) {
    if (bytes > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("record texts too long");
    return static_cast<std::uint32_t>(bytes);
}

}  // namespace

CTextBlock::CTextBlock(const CTextBlock& other) {
    if (other.m_size == 0) return;
    m_block = new char[other.m_size];
    std::memcpy(m_block, other.m_block, other.m_size);
    // The copy owns its block even when the other's lies in an arena, so the capacity is taken
    // from the size and not from the other's capacity.
    m_size = m_capacity = other.m_size;
}

CTextBlock::CTextBlock(CTextBlock&& other) noexcept
    : m_block(std::exchange(other.m_block, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)) {}

CTextBlock& CTextBlock::operator=(const CTextBlock& other) {
    if (this == &other) return *this;
    // Keeps its room when that suffices: a record that is reset and read
    // again and again then allocates nothing.
    if (other.m_size > m_capacity) {
        // Allocated before the old block goes, so a failing new leaves this pack as it was.
        char* block = new char[other.m_size];
        FreeBlock();
        m_block = block;
        m_capacity = other.m_size;
    }
    if (other.m_size != 0) std::memcpy(m_block, other.m_block, other.m_size);
    m_size = other.m_size;
    return *this;
}

CTextBlock& CTextBlock::operator=(CTextBlock&& other) noexcept {
    if (this == &other) return *this;
    FreeBlock();
    m_block = std::exchange(other.m_block, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    return *this;
}

std::size_t CTextBlock::Offset(std::size_t index) const {
    const char* p = m_block;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t length = ReadLength(p);
        // An empty text has no zero byte behind it, so passing its length byte is enough.
        if (length != 0) p += length + 1;
    }
    return static_cast<std::size_t>(p - m_block);
}

void CTextBlock::GetAll(std::size_t count, CTextRef* texts) const {
    const char* p = m_block;
    for (std::size_t i = 0; i < count; ++i) {
        if (m_size == 0) {
            texts[i] = CTextRef();
            continue;
        }
        const std::size_t length = ReadLength(p);
        texts[i] = length == 0 ? CTextRef() : CTextRef(p, length);
        if (length != 0) p += length + 1;
    }
}

void CTextBlock::Allocate(std::size_t count, std::size_t capacity) {
    // Every text empty: one zero length byte each.
    if (capacity > m_capacity) {
        char* block = new char[capacity];
        FreeBlock();
        m_block = block;
        m_capacity = CheckedSize(capacity);
    }
    std::memset(m_block, 0, count);
    m_size = static_cast<std::uint32_t>(count);
}

bool CTextBlock::Set(std::size_t count, std::size_t index, std::string_view text) {
    if (m_size == 0) {
        if (text.empty()) return false;
        // Room for count - 1 empty texts of one byte each and the new entry: with 4 texts and a
        // first text of 3 bytes, 3 + 5 = 8, so the change below needs no second block.
        Allocate(count, count - 1 + EntrySize(text.size()));
    }
    const std::size_t at = Offset(index);
    const char* old = m_block + at;
    const std::size_t oldLength = ReadLength(old);
    if (oldLength == text.size() && (oldLength == 0 || std::memcmp(old, text.data(), oldLength) == 0)) return false;

    // A text taken from this very block would move under its own feet.
    std::string kept;
    // std::less orders even pointers into unrelated blocks, for which a plain < gives no specified
    // result.
    const std::less<const char*> before;
    if (!text.empty() && !before(text.data(), m_block) && before(text.data(), m_block + m_capacity)) {
        kept.assign(text);
        text = kept;
    }
    const std::size_t oldEntry = EntrySize(oldLength);
    const std::size_t newEntry = EntrySize(text.size());
    const std::size_t tail = m_size - at - oldEntry;
    const std::uint32_t size = CheckedSize(m_size - oldEntry + newEntry);
    if (size > m_capacity) {
        char* block = new char[size];
        std::memcpy(block, m_block, at);
        std::memcpy(block + at + newEntry, m_block + at + oldEntry, tail);
        FreeBlock();
        m_block = block;
        m_capacity = size;
    } else {
        // The old and new places of the tail may overlap, hence memmove. The entry is written only
        // afterwards, or it could overwrite a tail not yet moved.
        std::memmove(m_block + at + newEntry, m_block + at + oldEntry, tail);
    }
    WriteEntry(m_block + at, text);
    m_size = size;
    return true;
}

void CTextBlock::Assign(std::size_t count, const std::string_view* texts, CRecordArena* arena) {
    std::size_t size = 0;
    bool aliased = false;
    const std::less<const char*> before;
    for (std::size_t i = 0; i < count; ++i) {
        size += EntrySize(texts[i].size());
        const char* data = texts[i].data();
        if (!texts[i].empty() && !before(data, m_block) && before(data, m_block + m_capacity)) aliased = true;
    }
    // Only when all texts are empty do the entries come to one byte apiece. The block and its
    // capacity stay for later use.
    if (size == count) {
        m_size = 0;
        return;
    }
    const std::uint32_t total = CheckedSize(size);
    char* block = m_block;
    // Without an arena, the present block is written in place only when it is large enough and no
    // text points into it; otherwise an entry could overwrite a text still to be read.
    if (arena)
        block = static_cast<char*>(arena->Allocate(size, 1));
    else if (size > m_capacity || aliased)
        block = new char[size];
    char* p = block;
    for (std::size_t i = 0; i < count; ++i) {
        WriteEntry(p, texts[i]);
        p += EntrySize(texts[i].size());
    }
    if (block != m_block) {
        FreeBlock();
        m_block = block;
        m_capacity = arena ? 0 : total;
    }
    m_size = total;
}

void CTextBlock::Reserve(std::size_t count, std::size_t bytes) {
    if (m_size == 0) {
        Allocate(count, count + bytes);
        return;
    }
    const std::size_t wanted = m_size + bytes;
    if (wanted <= m_capacity) return;
    char* block = new char[wanted];
    std::memcpy(block, m_block, m_size);
    FreeBlock();
    m_block = block;
    m_capacity = CheckedSize(wanted);
}

void CTextBlock::KeepIn(CRecordArena& arena) {
    // Nothing to move, or already in an arena.
    if (m_size == 0 || m_capacity == 0) return;
    auto* block = static_cast<char*>(arena.Allocate(m_size, 1));
    std::memcpy(block, m_block, m_size);
    FreeBlock();
    m_block = block;
    m_capacity = 0;
}
