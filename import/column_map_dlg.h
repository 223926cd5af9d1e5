#pragma once
// The column map of a source whose header row names columns the program
// does not know by itself ("Map Columns"): one line a column of the source,
// with the field of an entry it holds or none. OK keeps the map for the
// next file with the same header row; Cancel imports nothing.
#include <string>
#include <vector>

#include "dialogs/modal_dialog.h"
#include "import/column_map.h"

inline constexpr const char* kColumnMapTitle = "Map Columns";
inline constexpr const char* kNoField = "(not read)";

class CColumnMapDlg : public CModalDialog {
public:
    CColumnMapDlg(std::vector<std::string> header, const CColumnMap& map);

    std::string Title() const override { return kColumnMapTitle; }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;
    void OnOk() override { Close(EDialogResult::Ok); }

    const std::vector<std::string>& Header() const { return m_header; }
    // The field a column holds; Count for none.
    EImportField FieldOf(int column) const;
    // Gives the column the field (Count: none); a field is held by one
    // column only, so another column holding it gives it up.
    void SetField(int column, EImportField field);
    // The field of a caption ("Name of cat") or name ("cat_name"); Count
    // for kNoField or none.
    static EImportField FieldNamed(const std::string& text);

    const CColumnMap& Map() const { return m_map; }

private:
    std::vector<std::string> m_header;
    CColumnMap m_map;
};
