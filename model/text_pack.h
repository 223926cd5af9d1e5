#pragma once
// The texts of one record, packed one after the other into a single block
// sized to them. Most texts of an entry or a person are empty or short, and
// a master data file brings hundreds of thousands of records: a string
// object per text would cost its fixed size for every text of every record.
//
// Each text is stored as its length (one byte below 255, else 255 and four
// bytes), its bytes and, when it is not empty, a zero byte. Texts keep any
// length the file or the form gives them.
//
// The block is the pack's own, or lies in the arena of the list that holds
// the record (KeepIn). The first change of a text then moves the texts into
// a block of the pack's own, so the arena's copy is never written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class CRecordArena;

// A stored text: a view that ends in a zero byte, so that it also serves
// where a C string is wanted. It stays valid until a text of the same record
// next changes, or the record goes; copy it into a std::string to keep it.
class CTextRef : public std::string_view {
public:
    constexpr CTextRef() : std::string_view("", 0) {}
    constexpr CTextRef(const char* text, std::size_t size) : std::string_view(text, size) {}
    const char* c_str() const { return data(); }
    operator std::string() const { return std::string(data(), size()); }
};

// The worker of CTextPack, told the number of texts by it.
class CTextBlock {
public:
    CTextBlock() = default;
    CTextBlock(const CTextBlock& other);
    CTextBlock(CTextBlock&& other) noexcept;
    CTextBlock& operator=(const CTextBlock& other);
    CTextBlock& operator=(CTextBlock&& other) noexcept;
    ~CTextBlock() { FreeBlock(); }

    // Moves the texts into room of the arena, which must outlive the pack.
    void KeepIn(CRecordArena& arena);

    // The bytes the block holds and has room for.
    std::size_t SizeInBytes() const { return m_size; }
    std::size_t CapacityInBytes() const { return m_capacity; }

protected:
    // Inline: look-ups over whole lists read a text of every record.
    CTextRef Get(std::size_t index) const {
        if (m_size == 0) return CTextRef();
        const char* p = m_block;
        for (std::size_t i = 0; i < index; ++i) {
            const std::size_t length = ReadLength(p);
            if (length != 0) p += length + 1;
        }
        const std::size_t length = ReadLength(p);
        return length == 0 ? CTextRef() : CTextRef(p, length);
    }
    // Every text, in one walk of the block.
    void GetAll(std::size_t count, CTextRef* texts) const;
    // False when the text was already there.
    bool Set(std::size_t count, std::size_t index, std::string_view text);
    // Room for bytes more than the block holds now.
    void Reserve(std::size_t count, std::size_t bytes);
    // Every text at once, in one block of their size: the pack's own, or
    // room of the arena when one is given.
    void Assign(std::size_t count, const std::string_view* texts, CRecordArena* arena = nullptr);

private:
    static constexpr unsigned char kLongLength = 255;
    // The length stored at p; p moves on to the text.
    static std::size_t ReadLength(const char*& p) {
        const auto first = static_cast<unsigned char>(*p++);
        if (first < kLongLength) return first;
        std::uint32_t length = 0;
        std::memcpy(&length, p, sizeof length);
        p += sizeof length;
        return length;
    }
    std::size_t Offset(std::size_t index) const;
    // Only a block of the pack's own: one in an arena has no capacity.
    void FreeBlock() {
        if (m_capacity != 0) delete[] m_block;
    }
    void Allocate(std::size_t count, std::size_t capacity);

    // nullptr while every text is empty.
    char* m_block = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = 0;
};

template <std::size_t Count>
class CTextPack : public CTextBlock {
public:
    CTextRef Get(std::size_t index) const { return CTextBlock::Get(index); }
    void GetAll(CTextRef (&texts)[Count]) const { CTextBlock::GetAll(Count, texts); }
    bool Set(std::size_t index, std::string_view text) { return CTextBlock::Set(Count, index, text); }
    void Reserve(std::size_t bytes) { CTextBlock::Reserve(Count, bytes); }
    void Assign(const std::string_view (&texts)[Count]) { CTextBlock::Assign(Count, texts); }
    void AssignIn(CRecordArena& arena, const std::string_view (&texts)[Count]) {
        CTextBlock::Assign(Count, texts, &arena);
    }
};
