// An entry from outside the form put on it: the import's one way in. It
// goes as a look-up's entry goes (the color class looked up, the owner
// found or new, the marks and fees shown), then stays modified, so that
// Save Entry runs every check on it before anything reaches the show.
#include "app/document.h"
#include "form/form_view.h"
#include "model/name_order.h"
#include "platform/format.h"

void CRoskView::LoadImportedEntry(const CCat& entry, CCat* savedEntry, const CPerson& owner, int ownerId,
                                  bool showOwner, bool colorStated) {
    CCat shown = entry;
    // LoadEntry finds a show person by the entry's owner id; a master
    // person is brought in below the way a look-up brings one in.
    shown.SetOwner(showOwner ? ownerId : 0);
    LoadEntry(shown, true);
    m_savedEntry = savedEntry;
    m_ownerRecord = nullptr;
    if (showOwner && ownerId != 0)
        LoadOwner(ownerId);
    else if (ownerId != 0)
        LoadMasterOwner(ownerId);
    if (ownerId == 0 || !m_ownerRecord) {
        m_owner = CPerson(Document().Clock());
        m_entry.SetOwner(0);
    }
    // The owner's values the clerk took from the source: a changed name
    // makes Save add a new person, as typing one does.
    const std::int32_t id = m_owner.Id();
    m_owner.SetName(owner.Name());
    m_owner.SetStreet(owner.Street());
    m_owner.SetCity(owner.City());
    m_owner.SetState(owner.State());
    m_owner.SetPostalCode(owner.PostalCode());
    m_owner.SetAreaCode(owner.AreaCode());
    m_owner.SetPhone(owner.Phone());
    m_owner.SetEmail(owner.Email());
    m_owner.SetId(id);
    if (m_entry.Region() == 0 && m_owner.Region() != 0) {
        m_regionField = -1;
        SelectRegion(34 + m_owner.Region());
    }
    Field(14).SetText(std::string(m_owner.Email()));
    Field(15).SetText(ToFirstLast(m_owner.Name()));
    Field(16).SetText(m_owner.AreaCode() ? Format("%d", m_owner.AreaCode()) : std::string());
    Field(17).SetText(std::string(m_owner.Phone()));
    Field(18).SetText(std::string(m_owner.Street()));
    Field(19).SetText(std::string(m_owner.City()));
    Field(20).SetText(std::string(m_owner.State()));
    Field(21).SetText(std::string(m_owner.PostalCode()));
    SetFlagText(34, m_entry.Signed(), Field(15).Text().empty() ? std::string("x") : Field(15).Text());
    // The exhibitor named the color in words the color table holds: that is
    // the form's answer to whether the color agrees with it.
    if (colorStated) m_entry.SetColorConfirmed(true);
    MarkFormModified();
    Repaint();
}
