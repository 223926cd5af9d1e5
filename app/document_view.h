#pragma once
// What the form view does when the open show is replaced under it: by
// New, by Open, or by a reload of a file changed on disk.
class CDocumentView {
public:
    virtual ~CDocumentView() = default;
    // Before a reload replaces the entries the view refers to (the confirm
    // list refers to them without owning them).
    virtual void BeforeReload() {}
    // The show is another one now: lay the form out again and clear it.
    virtual void DocumentChanged() {}
    // Before New, Open and Exit, ahead of the show's own question: an entry
    // keyed but not saved may be saved first. False when the clerk stays.
    virtual bool SaveFormFirst() { return true; }
};
