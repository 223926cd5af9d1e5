#pragma once
// The numbered fields of the form, defined from their places in form
// units at one scaling. Slots 0 and 60 stay undefined.
#include <array>

#include "form/form_scaling.h"
#include "form/rosk_field.h"

inline constexpr int kFieldSlots = 107;
inline constexpr int kFirstField = 1;
inline constexpr int kLastField = 106;

struct CRoleFonts {
    CFontSpec caption, mark, panel, field;
};

using CFieldArray = std::array<CRoskField, kFieldSlots>;

// Defines every field for the scaling; texts are kept.
void LayOutFields(CFieldArray& fields, const CFormScaling& scaling, const CRoleFonts& fonts);

// The number of the value field that shows show count n (0 to 17), and
// the other way round; the labels and y positions of fields 69 to 88.
struct CValueFieldRow {
    int field;
    int y;
    const char* label;
};
inline constexpr CValueFieldRow kValueFields[] = {
    {69, 0, "LH Kittens:"},        {70, 28, "SH Kittens:"},       {80, 56, "AB Kittens:"},
    {71, 98, "Provisional:"},      {72, 140, "Miscellaneous:"},   {81, 182, "LH Champions:"},
    {73, 210, "LH Championship:"}, {82, 238, "SH Champions:"},    {74, 266, "SH Championship:"},
    {83, 294, "AB Champ. Total:"}, {84, 336, "LH Premiers:"},     {75, 364, "LH Premiership:"},
    {85, 392, "SH Premiers:"},     {76, 420, "SH Premiership:"},  {86, 448, "AB Prem. Total:"},
    {77, 490, "Household Pets:"},  {78, 532, "Exhibition Only:"}, {79, 574, "Total Entry:"},
    {87, 616, "Total Paid:"},      {88, 644, "Total Due:"},
};

inline constexpr const char* kButtonCaptions[] = {"CLEAR", "SAVE", "CONFIRM", "PRINT", "CATS", "OWNERS"};
