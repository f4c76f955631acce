#include "database/LDbase.h"

#include "core/App.h"
#include "core/GameShape.h"
#include "core/Names.h"
#include "core/ShortDate.h"
#include "core/TextFormat.h"
#include "core/TicketHooks.h"
#include "database/engine/RecordGrid.h"
#include "database/engine/RecordRules.h"
#include "platform/EntryBox.h"
#include "platform/TextGrid.h"

#include <QLabel>
#include <QPushButton>

void LDbase::DCorrectRecClick()
{
    SharedState& s = st();
    if (s.NumRecs <= 0) {
        app().message(Msg::NoRecordToCorrect);
        return;
    }
    m_ctx.nav.openModal(WindowName::InRecNum);
    if (s.RecNum == 0)
        return;
    if (s.RecNum > s.NumRecs || s.RecNum < 0) {
        app().message(Msg::NoSuchRecord);
        s.RecMode = RecTask::None;
        s.RecNum = 0;
        return;
    }

    switch (s.RecMode) {
    case RecTask::Correct: {
        MakInvisible();
        const int r = s.RecNum;
        InNew->setText(u' ' + QString::number(r));
        InDate->setText(Format(s.DrawData.at(r, 1), u"Short Date"));
        for (int k = 0; k < visibleBoxes(); ++k)
            DYourNumIn[static_cast<std::size_t>(k)]->setText(
                QString::number(cInt(numericValue(s.DrawData.at(r, k + 2)))));
        const GameShape shape = Game::shapeOf(s);
        for (int e = 0; e < shape.extra; ++e)
            DExtraIn[static_cast<std::size_t>(e)]->setText(
                QString::number(cInt(numericValue(s.DrawData.at(r, shape.firstExtraColumn() + e)))));
        break;
    }
    case RecTask::Insert:
        MakInvisible();
        InNew->setText(QStringLiteral("Insert"));
        InDate->clear();
        InDate->setFocus(Qt::OtherFocusReason);
        break;
    case RecTask::Delete: DeleteRec(); break;
    case RecTask::Sort: sortAndRefresh(); break;
    default:
        s.RecMode = RecTask::None;
        s.RecNum = 0;
        break;
    }
}

void LDbase::CorrectRec()
{
    storeTaskRow(RecTask::Correct, [](SharedState& s, const NewRow& row) { storeCorrectedRecord(s, row, s.RecNum); });
}

void LDbase::InsertRec()
{
    storeTaskRow(RecTask::Insert, [](SharedState& s, const NewRow& row) { storeInsertedRecord(s, row); });
}

// Correct and Insert share their checks and their end of task; only the store differs.
void LDbase::storeTaskRow(int recMode, void (*store)(SharedState&, const NewRow&))
{
    SharedState& s = st();
    const NewRow row = newRow();
    const RecordSnapshot before = takeRecordSnapshot(s);
    const RowCheck check = correctRecCheck(s, row, recMode);
    if (!check.ok()) {
        if (check.arg1.isEmpty())
            app().message(check.message);
        else
            app().message(check.message, check.arg1);
        if (check.endsTask)
            endTask(before);
        return;
    }
    app().feedback.setBusy(true);
    // The kept tickets of the date the record had and of the one it has now are checked again.
    const int changed = recMode == RecTask::Correct ? s.RecNum : s.NumRecs + 1;
    const std::optional<QDate> oldDate
        = recMode == RecTask::Correct ? dateValue(s.DrawData.at(changed, 1)) : std::optional<QDate>();
    store(s, row);
    const QList<DrawnNumbers> stored = drawsOf(s, changed, changed);
    s.DbChanged = 1;
    endTask(before);
    if (!stored.isEmpty())
        announceCorrection(app(), oldDate.value_or(QDate()), stored.first());
}

// The grid then shows what emptying it and filling it again would show, but only the
// rows of the records that the task changed, moved or renumbered are redone.
void LDbase::endTask(const RecordSnapshot& before)
{
    SharedState& s = st();
    s.RecMode = RecTask::None;
    s.RecNum = 0;
    MakVisible();
    sortRecords();
    const RecordRowsChange rows{before.count, compareRecords(before, s), &before, true};
    refresh(&rows);
    app().feedback.setBusy(false);
}

void LDbase::DeleteRec()
{
    SharedState& s = st();
    app().feedback.setBusy(true);
    const RecordSnapshot before = takeRecordSnapshot(s);
    const bool exists = s.RecNum >= 1 && s.RecNum <= s.NumRecs;
    const std::optional<QDate> deletedDate = exists ? dateValue(s.DrawData.at(s.RecNum, 1)) : std::nullopt;
    const bool sorted = ::DeleteRec(s, s.RecNum);
    if (s.NumRecs != before.count)
        s.DbChanged = 1;
    if (!sorted)
        app().message(Msg::CalculationError);
    const RecordRowsChange rows{before.count, compareRecords(before, s), &before, true};
    refresh(&rows);
    app().feedback.setBusy(false);
    if (deletedDate && s.NumRecs != before.count)
        announceDeletion(app(), *deletedDate);
}

void LDbase::sortRecords()
{
    SharedState& s = st();
    const RecordSnapshot before = takeRecordSnapshot(s);
    if (!SortRecords(s))
        app().message(Msg::CannotSort);
    if (!sameRecords(before, s))
        s.DbChanged = 1;
}

void LDbase::sortAndRefresh()
{
    SharedState& s = st();
    app().feedback.setBusy(true);
    sortRecords();
    s.RecMode = RecTask::None;
    s.RecNum = 0;
    ClearAllCels();
    ShowDatabase();
    app().feedback.setBusy(false);
}

void LDbase::ClearAllCels()
{
    if (CountsOnly != 1) {
        const int last = std::min<int>(st().CGridRows - 1, DGrid1->rows() - 1);
        DGrid1->fillBlock(1, 0, last, DGrid1->cols() - 1, QString());
        m_gridRecords = 0;
        m_gridCols = DGrid1->cols();
    }
    for (TextGrid* g : {DGrid2, DGrid3, DGrid4})
        g->fillBlock(1, 0, g->rows() - 1, g->cols() - 1, QString());
    for (TextGrid* g : DExtraGrid)
        if (g)
            g->fillBlock(1, 0, 1, g->cols() - 1, QString());
}

void LDbase::MakInvisible()
{
    DGraphs->hide();
    DDeleteAll->hide();
    DCorrectRec->hide();
}

void LDbase::MakVisible()
{
    DGraphs->show();
    DDeleteAll->show();
    DCorrectRec->show();
}
