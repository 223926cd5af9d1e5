// The windows of the color and breed pick lists: one list, no buttons. A
// click or Enter on a row picks it; Esc closes without a pick.
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/pick_list_dialogs.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {

// Common part of both pick lists: it owns the list and sends the chosen row to Pick, where the
// derived class decides whether the window closes. The constructor leaves the list empty; each
// derived constructor calls Fill with its own rows.
class CPickListWidget : public QDialog {
public:
    CPickListWidget(const QString& title, QWidget* parent) : QDialog(parent) {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        m_list = new QListWidget(this);
        m_list->setMinimumSize(m_list->fontMetrics().averageCharWidth() * 32, m_list->fontMetrics().height() * 16);
        layout->addWidget(m_list);
        connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Pick(m_list->row(item)); });
        connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Pick(m_list->row(item)); });
    }

protected:
    virtual void Pick(int row) = 0;
    void Fill(const std::vector<std::string>& rows) {
        m_list->clear();
        for (const std::string& row : rows) m_list->addItem(FromLatin1(row));
        // A current row lets Enter pick at once; an empty list gets none.
        if (m_list->count()) m_list->setCurrentRow(0);
    }

private:
    QListWidget* m_list;
};

class CColorListWidget : public CPickListWidget {
public:
    CColorListWidget(CColorListDialog& dialog, QWidget* parent)
        : CPickListWidget(QStringLiteral("Colors"), parent), m_dialog(dialog) {
        Fill(m_dialog.List().Rows());
    }
    // Esc and closing the window both come through here, so the list object hears of the cancel
    // before the window goes.
    void reject() override {
        m_dialog.List().Cancel();
        QDialog::reject();
    }

protected:
    // A pick can leave the list object open with other rows; they are loaded and the window stays
    // for the next pick. Otherwise the result decides between accept and reject. QDialog::reject
    // is named outright to bypass the override above, which would send Cancel after the list has
    // closed.
    void Pick(int row) override {
        m_dialog.List().SelectRow(row);
        if (m_dialog.List().IsOpen()) {
            Fill(m_dialog.List().Rows());
            return;
        }
        if (m_dialog.List().Result())
            QDialog::accept();
        else
            QDialog::reject();
    }

private:
    CColorListDialog& m_dialog;
};

class CBreedListWidget : public CPickListWidget {
public:
    CBreedListWidget(CBreedListDialog& dialog, QWidget* parent)
        : CPickListWidget(QStringLiteral("Breeds"), parent), m_dialog(dialog) {
        Fill(m_dialog.List().Items());
    }
    void reject() override {
        m_dialog.List().OnCancel();
        QDialog::reject();
    }

protected:
    // One pick ends this window either way. Without a breed it ends as rejected, past the
    // override, so OnCancel does not follow the selection.
    void Pick(int row) override {
        m_dialog.List().OnSelectionChange(row);
        if (m_dialog.List().Breed())
            QDialog::accept();
        else
            QDialog::reject();
    }

private:
    CBreedListDialog& m_dialog;
};

const CDialogWidgetFor<CColorListDialog, CColorListWidget> kColorRegistered;
const CDialogWidgetFor<CBreedListDialog, CBreedListWidget> kBreedRegistered;

}  // namespace
