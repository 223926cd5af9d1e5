#pragma once
// The form as the printed entry form reads it.
#include "app/entry_form_fields.h"

class CRoskView;

CEntryFormFields EntryFormFieldsOf(CRoskView& view);
