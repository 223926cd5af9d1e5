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
    m_binding.saved = savedEntry;
    m_binding.ownerRecord = nullptr;
    if (showOwner && ownerId != 0)
        LoadOwner(ownerId);
    else if (ownerId != 0)
        LoadMasterOwner(ownerId);
    if (ownerId == 0 || !m_binding.ownerRecord) {
        m_binding.owner = CPerson(Document().Clock());
        m_binding.entry.SetOwner(0);
    }
    // The owner's values the clerk took from the source: a changed name
    // makes Save add a new person, as typing one does.
    const std::int32_t id = m_binding.owner.Id();
    m_binding.owner.SetName(owner.Name());
    m_binding.owner.SetStreet(owner.Street());
    m_binding.owner.SetCity(owner.City());
    m_binding.owner.SetState(owner.State());
    m_binding.owner.SetPostalCode(owner.PostalCode());
    m_binding.owner.SetAreaCode(owner.AreaCode());
    m_binding.owner.SetPhone(owner.Phone());
    m_binding.owner.SetEmail(owner.Email());
    m_binding.owner.SetId(id);
    if (m_binding.entry.Region() == 0 && m_binding.owner.Region() != 0) {
        m_regionField = EFormField::Unknown;
        SelectRegion(RegionCircle(m_binding.owner.Region()));
    }
    // The owner's fields and the signature's mark show the values taken,
    // as a look-up shows a person it found.
    ShowRecords(kOwnerFields);
    ShowMarks(CFieldRange{EFormField::Signed, EFormField::Signed});
    // The exhibitor named the color in words the color table holds: that is
    // the form's answer to whether the color agrees with it.
    if (colorStated) m_binding.entry.SetColorConfirmed(true);
    MarkFormModified();
    Repaint();
}
