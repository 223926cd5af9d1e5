#pragma once
// The breed pick list: one list of the offered breeds by display name.
// Picking a breed closes it at once with that breed and the color class
// code that fits the entry's color; dismissing it gives nothing.
#include <cstdint>
#include <string>
#include <vector>

class CBreeds;

class CBreedListDlg {
public:
    static constexpr const char* kTemplate = "BreedsList";

    CBreedListDlg(const CBreeds& breeds, std::int32_t color);

    // The list's rows: display names without their division digits.
    const std::vector<std::string>& Items() const { return m_items; }

    // A change of the list's selection picks and closes; an index outside
    // the list picks nothing.
    void OnSelectionChange(int index);
    // Esc.
    void OnCancel();

    bool IsClosed() const { return m_closed; }
    // Both 0 until a breed is picked, and after Esc.
    int Breed() const { return m_breed; }
    std::uint16_t ClassCode() const { return m_classCode; }

private:
    const CBreeds& m_breeds;
    std::int32_t m_color;
    std::vector<std::string> m_items;
    bool m_closed = false;
    int m_breed = 0;
    std::uint16_t m_classCode = 0;
};
