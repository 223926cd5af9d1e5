#pragma once
// What the report frame needs from its owner (the form view with its open
// show, or the command-line tool): the show's heading texts, the checks of
// job preparation and the page routine of each report kind.
#include <string>
#include "reports/report_kind.h"

#include "reports/page_settings.h"

class CReportPage;

struct CShowDay {
    int month = 0;
    int day = 0;
    int year = 0;  // four digits
};

class CReportSource {
public:
    virtual ~CReportSource() = default;

    virtual std::string ClubName() const = 0;
    virtual std::string CatalogListing() const = 0;
    virtual CShowDay ShowDate() const = 0;
    virtual int NumberOfRings() const = 0;
    virtual bool IsConfirmListEmpty() const = 0;
    // Recomputes the catalog order and catalog numbers.
    virtual void NumberCatalog() = 0;
    virtual CPageSettings PageSettings() const = 0;
    // The page routine of a report kind; nullptr when there is none.
    virtual CReportPage* PageRoutine(EReportKind kind) = 0;
};
