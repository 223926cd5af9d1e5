// The binding table walked row by row: what each field stores comes back
// through the show file as the field showed it, and each field keeps to
// the limits the table gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "form/field_binding.h"
#include "platform/format.h"
#include "support/form_keys.h"

namespace {

// A text for every stored field, in the kind of text each takes; the
// owner's and the entry's pieces make an entry Save takes without a
// question.
const std::map<EFormField, std::string> kTyped = {
    {EFormField::Name, "felix the second"},
    {EFormField::BirthMonth, "01"},
    {EFormField::BirthDay, "02"},
    {EFormField::BirthYear, "00"},
    {EFormField::EyeColor, "copper"},
    {EFormField::Sire, "gc sire of the house"},
    {EFormField::Dam, "ch dam"},
    {EFormField::Breeder, "mary breeder jr"},
    {EFormField::OwnerEmail, "ann@example.com"},
    {EFormField::Owner, "ann lee"},
    {EFormField::OwnerAreaCode, "419"},
    {EFormField::OwnerPhone, "555.7777"},
    {EFormField::OwnerStreet, "po box 12"},
    {EFormField::OwnerCity, "toledo"},
    {EFormField::OwnerState, "oh"},
    {EFormField::OwnerPostalCode, "43601"},
    {EFormField::Agent, "bo agent"},
    {EFormField::AgentAreaCode, "614"},
    {EFormField::AgentPhone, "555-1212"},
    {EFormField::AgentStreet, "2 elm st"},
    {EFormField::AgentCity, "columbus"},
    {EFormField::AgentState, "oh"},
    {EFormField::AgentPostalCode, "43201"},
    {EFormField::BenchWith, "cy bench"},
    {EFormField::Note, "keyed from the paper form"},
    {EFormField::Paid, "12.5"},
    {EFormField::Due, "3"},
};

std::string Click(EFormField field) { return Format("{click %d}", FieldNumber(field)); }

TEST(FieldBinding, EveryStoredFieldComesBackThroughTheFileAsTheFormShowedIt) {
    CFormKeys form;
    std::string script = Click(EFormField::Registration) + "0101-000100";
    // The owner's phone and name set off look-ups: typed in the order the
    // clerk keys them, before the rest.
    for (EFormField field : {EFormField::OwnerAreaCode, EFormField::OwnerPhone, EFormField::Owner})
        script += Click(field) + kTyped.at(field);
    for (const CFieldBinding& row : kFieldBindings) {
        if (!row.store) continue;
        ASSERT_TRUE(kTyped.count(row.field)) << FieldNumber(row.field) << " has no text to type";
        if (row.field == EFormField::OwnerAreaCode || row.field == EFormField::OwnerPhone ||
            row.field == EFormField::Owner)
            continue;
        script += Click(row.field) + kTyped.at(row.field);
    }
    script += Click(EFormField::Registration) + "{menu Form/Class/Open (champ)}{F9}";
    form.Keys(script);
    std::map<EFormField, std::string> shown;
    for (const CFieldBinding& row : kFieldBindings) shown[row.field] = form.View().Field(row.field).Text();
    const std::vector<std::string> log = form.Keys("{F3}{menu File/Save}");
    ASSERT_FALSE(form.View().IsFormModified()) << ::testing::PrintToString(log);

    CFormKeys reopened(CFormKeys::CFiles{form.ShowPath(), {}});
    reopened.Keys(Click(EFormField::Registration) + "0101-000100{Tab}");
    ASSERT_NE(reopened.View().SavedEntry(), nullptr);
    for (const CFieldBinding& row : kFieldBindings) {
        EXPECT_EQ(reopened.View().Field(row.field).Text(), shown[row.field]) << "field " << FieldNumber(row.field);
        EXPECT_EQ(ShownText(row.field, reopened.View().WorkingEntry(), reopened.View().OwnerCopy()), shown[row.field])
            << "field " << FieldNumber(row.field);
    }
}

TEST(FieldBinding, EveryFieldKeepsToTheLimitsOfItsRow) {
    std::vector<std::string CEntryFormFields::*> printed;
    for (const CFieldBinding& row : kFieldBindings) {
        CFormKeys form;
        const CRoskField& field = form.View().Field(row.field);
        EXPECT_EQ(field.MaxLength(), row.limits.maxLength) << FieldNumber(row.field);
        EXPECT_EQ(field.Flags() & row.limits.flags, row.limits.flags) << FieldNumber(row.field);
        // No two fields print into the same place of the printed form.
        if (row.printed) {
            EXPECT_EQ(std::count(printed.begin(), printed.end(), row.printed), 0) << FieldNumber(row.field);
            printed.push_back(row.printed);
        }
        if (row.limits.flags & kFieldDisplayOnly) continue;
        // Typed past its length, with letters and digits: the field holds
        // no more than its length, and a field of digits no letter.
        const std::string typed = "a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p6q7r8s9t0u1v2w3x4y5z6a7b8c9d0";
        form.Keys(Click(row.field) + typed);
        const std::string& text = form.View().Field(row.field).Text();
        EXPECT_LE(static_cast<int>(text.size()), row.limits.maxLength) << FieldNumber(row.field) << ": " << text;
        if (row.limits.flags & kFieldDigitsOnly) {
            EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << FieldNumber(row.field);
        }
        if (row.limits.flags & kFieldUpperCase) {
            EXPECT_EQ(text.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << FieldNumber(row.field);
        }
    }
}

}  // namespace
