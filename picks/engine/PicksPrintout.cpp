#include "picks/engine/PicksPrintout.h"

#include "core/App.h"
#include "core/Cell.h"
#include "core/Names.h"
#include "core/PrintDocument.h"
#include "core/TextFormat.h"
#include "picks/engine/PickForm.h"

namespace {

constexpr int PoolLines = 3;
constexpr int PoolPerLine = 20;

} // namespace

void PrintPicks(App& app, const PickForm& form)
{
    SharedState& s = app.state;
    if (s.PickGrid.rows() < 2 || s.PickGrid.cols() < 2 || s.PickGrid.at(1, 1) == 0) {
        app.message(Msg::NoDataToPrint);
        return;
    }
    if (!app.ask(Question::ContinuePrint))
        return;

    PrintDocument doc;
    SetPrintFont(s, doc);
    const int picks = qBound(0, form.RunCols - 1, s.PickGrid.cols() - 1);
    const int forms = qBound(0, form.RunRows, s.PickGrid.rows() - 1);
    const QString underline(5 * picks, QLatin1Char('_'));

    doc.line();
    doc.line();
    doc.tab(2);
    doc.line(form.PickFromText);
    doc.line();
    for (int k = 1; k <= PoolLines; ++k) {
        for (int j = 1; j <= PoolPerLine; ++j) {
            const int row = PoolPerLine * (k - 1) + j;
            doc.tab(3 * j);
            doc.text(TwoDigits(row < s.NumPool.rows() ? s.NumPool.at(row, 0) : 0));
        }
        doc.endLine();
    }
    doc.tab(3);
    doc.line(underline);
    doc.line();
    for (int f = 1; f <= forms; ++f) {
        for (int c = 1; c <= picks; ++c) {
            doc.tab(5 * c);
            doc.text(RJustify(Format(s.PickGrid.at(f, c), u"###"), 3));
        }
        doc.endLine();
        doc.tab(3);
        doc.line(underline);
        doc.line();
    }
    EndPrintDoc(app, doc);
}
