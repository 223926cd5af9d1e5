#include "model/text_pack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using CPack = CTextPack<4>;

std::vector<std::string> Texts(const CPack& pack) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < 4; ++i) texts.emplace_back(pack.Get(i));
    return texts;
}

// Each text ends in a zero byte, for callers that want a C string.
void ExpectZeroEnded(const CPack& pack) {
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(std::strlen(pack.Get(i).c_str()), pack.Get(i).size()) << i;
}

TEST(TextPack, AnEmptyPackHoldsNothingAndEveryTextReadsEmpty) {
    CPack pack;
    EXPECT_EQ(Texts(pack), std::vector<std::string>(4));
    EXPECT_FALSE(pack.Set(2, ""));
    EXPECT_EQ(pack.SizeInBytes(), 0u);
}

// Lengths on both sides of the one-byte length, set in an order that moves
// the texts after each one.
TEST(TextPack, KeepsEveryTextWhateverTheLengthsAndOrderOfChanges) {
    const std::string longText(300, 'x');
    const std::string longest(70000, 'y');
    struct SStep {
        std::size_t index;
        std::string text;
    };
    const SStep steps[] = {
        {3, "last"}, {0, "first"}, {1, longText}, {2, std::string(254, 'a')}, {1, "short again"},
        {2, ""},     {3, longest}, {0, ""},       {2, std::string(255, 'b')}, {3, "z"},
    };
    CPack pack;
    std::vector<std::string> expected(4);
    for (const SStep& step : steps) {
        EXPECT_TRUE(pack.Set(step.index, step.text));
        expected[step.index] = step.text;
        EXPECT_EQ(Texts(pack), expected) << "after setting text " << step.index;
        ExpectZeroEnded(pack);
    }
    EXPECT_FALSE(pack.Set(3, "z"));
    EXPECT_FALSE(pack.Set(0, std::string_view()));  // a view of nothing, not even an address
}

// A text given from the pack itself is copied before the texts move.
TEST(TextPack, TakesATextFromItsOwnBlock) {
    CPack pack;
    pack.Set(0, "Smith");
    pack.Set(1, "a rather longer text");
    pack.Reserve(100);
    pack.Set(0, pack.Get(1));
    pack.Set(1, pack.Get(1).substr(2, 6));
    pack.Set(2, pack.Get(0));
    EXPECT_EQ(Texts(pack), (std::vector<std::string>{"a rather longer text", "rather", "a rather longer text", ""}));
    const std::string_view all[4] = {pack.Get(2), pack.Get(0), "new", pack.Get(1)};
    pack.Assign(all);
    EXPECT_EQ(Texts(pack), (std::vector<std::string>{"a rather longer text", "a rather longer text", "new", "rather"}));
}

TEST(TextPack, CopiesAreIndependentAndSizedToTheirTexts) {
    CPack pack;
    pack.Reserve(1000);
    pack.Set(1, "kept");
    CPack copy(pack);
    EXPECT_EQ(copy.CapacityInBytes(), copy.SizeInBytes());
    copy.Set(1, "changed");
    EXPECT_EQ(pack.Get(1), "kept");

    // An assignment keeps the room it has.
    CPack target;
    target.Reserve(500);
    const std::size_t room = target.CapacityInBytes();
    target = copy;
    EXPECT_EQ(target.CapacityInBytes(), room);
    EXPECT_EQ(Texts(target), Texts(copy));
    target = CPack();
    EXPECT_EQ(Texts(target), std::vector<std::string>(4));
}

}  // namespace
