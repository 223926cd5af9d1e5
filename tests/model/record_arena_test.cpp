#include "model/record_arena.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

struct CPiece {
    unsigned char* at;
    std::size_t size;
    unsigned char fill;
};

// Room of mixed sizes and alignments, more than the largest chunk holds
// (so across every chunk size and the windows their pages are faulted in
// by), each piece filled as it is handed out and all checked at the end:
// no piece overlaps another, each is aligned and held.
void FillAndCheck(CRecordArena& arena, const CRecordArena& holder) {
    const std::size_t sizes[] = {1, 7, 24, 200, 333, 4096, 5000, 70000};
    // Up to the alignment new[] gives a chunk.
    const std::size_t alignments[] = {1, 2, 8, alignof(std::max_align_t)};
    std::vector<CPiece> pieces;
    std::size_t total = 0;
    for (std::size_t i = 0; total < (std::size_t{12} << 20); ++i) {
        const std::size_t size = sizes[i % std::size(sizes)] + i % 5;
        const std::size_t alignment = alignments[i % std::size(alignments)];
        auto* at = static_cast<unsigned char*>(arena.Allocate(size, alignment));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u) << i;
        const auto fill = static_cast<unsigned char>(i * 31 + 1);
        std::memset(at, fill, size);
        pieces.push_back({at, size, fill});
        total += size;
    }
    // A piece written over by a later one no longer holds its own fill.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const CPiece& piece = pieces[i];
        ASSERT_TRUE(holder.Holds(piece.at)) << i;
        ASSERT_TRUE(holder.Holds(piece.at + piece.size - 1)) << i;
        for (std::size_t b = 0; b < piece.size; ++b) ASSERT_EQ(piece.at[b], piece.fill) << i << " at " << b;
    }
}

TEST(RecordArenaTest, LargeRoomOfMixedPiecesHoldsEveryPieceApart) {
    CRecordArena arena;
    FillAndCheck(arena, arena);
    arena.Release();
    int local = 0;
    EXPECT_FALSE(arena.Holds(&local));
    // After Release it starts again from its first chunk.
    FillAndCheck(arena, arena);
}

TEST(RecordArenaTest, BorrowedRoomIsTheLendersAndHoldsEveryPieceApart) {
    CRecordArena lender;
    std::mutex lock;
    CRecordArena borrower(lender, lock);
    FillAndCheck(borrower, lender);
}

}  // namespace
