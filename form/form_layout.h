#pragma once
// The fields of the form, defined from their places in form units at one
// scaling. Slot 0 and the AOV kitten's class slot stay undefined.
#include <array>

#include "form/form_field.h"
#include "form/form_scaling.h"
#include "form/rosk_field.h"

inline constexpr int kFirstField = FieldNumber(kFirstFormField);
inline constexpr int kLastField = FieldNumber(kLastFormField);
inline constexpr int kFieldSlots = kLastField + 1;

struct CRoleFonts {
    CFontSpec caption, mark, panel, field;
};

using CFieldArray = std::array<CRoskField, kFieldSlots>;

// Defines every field for the scaling; texts are kept.
void LayOutFields(CFieldArray& fields, const CFormScaling& scaling, const CRoleFonts& fonts);

// The number of the value field that shows show count n (0 to 17), and
// the other way round; the labels and y positions of the panel's values.
struct CValueFieldRow {
    EFormField field;
    int y;
    const char* label;
};
inline constexpr CValueFieldRow kValueFields[] = {
    {EFormField::CountLhKittens, 0, "LH Kittens:"},
    {EFormField::CountShKittens, 28, "SH Kittens:"},
    {EFormField::CountAbKittens, 56, "AB Kittens:"},
    {EFormField::CountProvisional, 98, "Provisional:"},
    {EFormField::CountMiscellaneous, 140, "Miscellaneous:"},
    {EFormField::CountLhChampions, 182, "LH Champions:"},
    {EFormField::CountLhChampionship, 210, "LH Championship:"},
    {EFormField::CountShChampions, 238, "SH Champions:"},
    {EFormField::CountShChampionship, 266, "SH Championship:"},
    {EFormField::CountAbChampionship, 294, "AB Champ. Total:"},
    {EFormField::CountLhPremiers, 336, "LH Premiers:"},
    {EFormField::CountLhPremiership, 364, "LH Premiership:"},
    {EFormField::CountShPremiers, 392, "SH Premiers:"},
    {EFormField::CountShPremiership, 420, "SH Premiership:"},
    {EFormField::CountAbPremiership, 448, "AB Prem. Total:"},
    {EFormField::CountHouseholdPets, 490, "Household Pets:"},
    {EFormField::CountExhibition, 532, "Exhibition Only:"},
    {EFormField::CountTotal, 574, "Total Entry:"},
    {EFormField::TotalPaid, 616, "Total Paid:"},
    {EFormField::TotalDue, 644, "Total Due:"},
};

inline constexpr const char* kButtonCaptions[] = {"CLEAR", "SAVE", "CONFIRM", "PRINT", "CATS", "OWNERS"};
