#pragma once
// The one table between the form's fields and the records: for each field
// that shows a member of the working entry or its owner, the member it
// shows, how the stored value reads on the form, how the typed text is
// stored, its limits, and where the printed entry form takes it. The
// marks that stand for a yes or no of the entry have their own rows: the
// member, the mark shown, the fee that goes with it.
#include <string>

#include "app/entry_form_fields.h"
#include "form/form_field.h"
#include "model/money.h"

class CCat;
class CPerson;
class CShow;

// A mark without a fee.
inline constexpr int kNoMarkFee = -1;

enum class EBoundTo { Entry, Owner };

// How the typed text is read before it is stored, when the clerk has
// capitals set (the phone's dots and leading dash always).
enum class ETypedText {
    AsTyped,
    SireOrDam,   // titles and the sire and dam words
    PersonName,  // name suffixes
    AgentName,   // plain capitals
    Street,      // capitals, a post office box spelt "PO"
    City,        // capitals
    OwnerPhone,  // dots become dashes, a leading dash or space goes
};

// What the clerk can type into a field: its length and the flags of the
// text (upper case, digits only, money, display only).
struct CFieldLimits {
    int maxLength;
    unsigned flags;
};

struct CFieldBinding {
    EFormField field;
    EBoundTo record;
    // The member as the field shows it.
    std::string (*shown)(const CCat& entry, const CPerson& owner);
    // Stores the text read as typed says; nullptr: the field is not stored
    // from its text alone (the view's look-ups do it) or not at all.
    void (*store)(CCat& entry, CPerson& owner, const std::string& text);
    ETypedText typed;
    // Shown by LoadEntry and LoadOwner straight from the record; the
    // others are shown by the look-ups that set them (registration, color
    // class, breed and color).
    bool loadsPlainly;
    CFieldLimits limits;
    // Where the printed entry form takes the field's text, nullptr: not
    // printed.
    std::string CEntryFormFields::*printed;
};

// A mark of the entry's yes-or-no members.
struct CMarkBinding {
    EFormField field;
    bool (*isSet)(const CCat& entry);
    void (*set)(CCat& entry, bool on);
    // What the box shows when set; nullptr: the owner's name as the form
    // shows it ("x" without one), as the owner signs.
    const char* mark;
    // The show's fee a set mark adds to Paid (a discount: takes off),
    // kNoMarkFee for none.
    int fee;
    bool discount;
    // Where the printed entry form shows the request, nullptr: not printed.
    bool CEntryFormFields::*printed;
};

// The rows in field order.
const CFieldBinding* FieldBindingsBegin();
const CFieldBinding* FieldBindingsEnd();
struct CFieldBindings {
    const CFieldBinding* begin() const { return FieldBindingsBegin(); }
    const CFieldBinding* end() const { return FieldBindingsEnd(); }
};
inline constexpr CFieldBindings kFieldBindings{};

// The row of a field, nullptr for a field that shows no member.
const CFieldBinding* FieldBindingOf(EFormField field);

// The marks in the order the form loads them.
const CMarkBinding* MarkBindingsBegin();
const CMarkBinding* MarkBindingsEnd();
struct CMarkBindings {
    const CMarkBinding* begin() const { return MarkBindingsBegin(); }
    const CMarkBinding* end() const { return MarkBindingsEnd(); }
};
inline constexpr CMarkBindings kMarkBindings{};

const CMarkBinding* MarkBindingOf(EFormField field);

// The entry fee a fee kind box stands for: a show without a second fee
// charges the additional one, a show without that the first.
CMoney EntryFeeOf(const CShow& show, EFormField box);

// The typed text as the field stores it; capitalize: the clerk's setting.
std::string TypedTextToStore(ETypedText typed, const std::string& text, bool capitalize);

// The text a field shows of the entry and its owner, empty for a field
// without a row.
std::string ShownText(EFormField field, const CCat& entry, const CPerson& owner);

// The amount typed into Paid or Due, a "$" before it allowed.
CMoney TypedAmount(const std::string& text);
// An amount as the form shows it. Amounts and sums are exact in cents, so
// a total is the sum of the amounts as shown.
std::string MoneyText(const CMoney& amount);

// The show's rules the fields follow as the clerk keys.
// The registration prefixes of household pets; the first is what the
// household pet box brings to a form without a color class.
inline constexpr const char* kHouseholdPetPrefix = "892";
bool IsHouseholdPetPrefix(unsigned prefix);
// The sex a class code and class give: premiership classes are altered, a
// household pet is altered unless female; otherwise the code's own.
ESex SexForClass(const CCat& entry);
// A registered cat's sex is its registration's, except a household pet's.
bool IsSexFixed(const CCat& entry);
// The clerk may choose the sex: a cat's class code, another sex, not
// fixed by the registration.
bool CanChooseSex(const CCat& entry, int sex);
// The color class whose default color is "any other": the clerk compares
// it with the paper form.
bool AsksToCompareColorClass(const CCat& entry);
