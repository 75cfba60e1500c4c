/*
 * Runs the asset history report for one account, with a period that is shown only for archived
 * history. print offers the commit first, then checks the dates, their order and the account
 * number. Only when these pass does it hand the period to the engine, run the request and show the
 * report.
 */
#include "asset_history_print.h"

#include "message_service.h"
#include "print_sequence.h"
#include "unit0.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace unit0;
using namespace WindowFields;

namespace {

constexpr QPoint kMessagePosition{150, 150};

const char* const kCommitQuestion = "If you have changed the database you must commit\n"
                                    "your changes prior to proceeding\n"
                                    "Commit?";

} // namespace

TAss2::TAss2() : CompanyForm(QStringLiteral("Ass2"), QStringLiteral(" Asset History")) {
    label(this, QStringLiteral("Account No"), 12, 14);
    AcctNo = edit(this, "AcctNo", {90, 8, 60, 24}, 0);
    AcctNo->setText(QStringLiteral("0"));
    label(this, QStringLiteral("Archived"), 170, 14);
    Archived = list(this, "Archived", {QStringLiteral("N"), QStringLiteral("Y")}, {230, 8, 44, 24});
    Label3 = label(this, QStringLiteral("Start Date"), 12, 50, "Label3");
    start = dateEdits(this, "start", false, Filter::None, 90, 44);
    Label4 = label(this, QStringLiteral("End Date"), 12, 80, "Label4");
    end = dateEdits(this, "end", false, Filter::None, 90, 74);
    bPrint = button(this, "bPrint", QStringLiteral("Print"), {330, 110, 75, 25}, Qt::StrongFocus);
    connect(bPrint, &QPushButton::clicked, this, &TAss2::print);
    connect(Archived, &QComboBox::currentIndexChanged, this,
            [this](int index) { showPeriod(index == 1); });
    setFirstFields({AcctNo});
}

// Hidden date edits keep their text, and print still reads them.
void TAss2::showPeriod(bool shown) {
    for (QWidget* widget : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4)})
        widget->setVisible(shown);
    for (const DateEdits* dates : {&start, &end})
        for (QLineEdit* edit : {dates->dd, dates->mm, dates->ccyy})
            edit->setVisible(shown);
}

// Every showing starts at "N" with the default period. showPeriod is called directly because
// setCurrentIndex signals nothing when the index already is 0.
void TAss2::showEvent(QShowEvent* event) {
    CompanyForm::showEvent(event);
    setPeriodDefaults(start, end);
    Archived->setCurrentIndex(0);
    showPeriod(false);
}

void TAss2::print() {
    // Books opened read-only hold nothing to commit: the files already are what they show.
    if (engine::b_ReadOnly.get() != 1 &&
        Messages::yesNo(QLatin1String(kCommitQuestion), kMessagePosition) == Messages::Answer::Yes)
        commitBooks(kMessagePosition);
    // The period travels also while it is hidden, and then it is the default one: dates typed
    // while "Y" was chosen are not the period that "N" reports on.
    if (Archived->currentIndex() == 0) setPeriodDefaults(start, end);
    // The end date is checked only once the start date has passed, so one bad date is reported at
    // a time.
    if (!start.valid(kMessagePosition) || !end.valid(kMessagePosition)) return;
    const QString from = start.text(), to = end.text();
    if (!PrintSequence::periodInOrder(from, to, end.dd)) return;
    bool whole = false;
    // A failed conversion also yields 0, so the flag is what tells "abc" from a typed "0".
    const int64_t account = AcctNo->text().toInt(&whole);
    if (!whole) {
        Messages::refuse(AcctNo,
                         QStringLiteral("\"%1\" is not a valid integer value").arg(AcctNo->text()),
                         kMessagePosition);
        return;
    }
    // Both ends are included: 10000 and 59998 pass, 9999 and 59999 do not. The "0" the field
    // starts with is refused here too.
    if (account < kFirstAccount || account > kLastAccount) {
        Messages::refuse(AcctNo, QStringLiteral("Account does not exist"), kMessagePosition);
        return;
    }
    // The period travels in engine fields and not as arguments, so it must be set before the call.
    setFieldText(engine::w_StartDate, from);
    setFieldText(engine::w_EndDate, to);
    L0_Call(c_C02, account, Archived->currentIndex(), 0, 0);
    PrintSequence::showReport(this, QStringLiteral("C02_"));
}
