#include "core/PrintDocument.h"

#include "core/App.h"
#include "core/SharedState.h"

void PrintDocument::ensurePage()
{
    if (pages_.isEmpty() || pendingEject_) {
        pages_.append(PrintPage{});
        pendingEject_ = false;
    }
}

void PrintDocument::tab(int column)
{
    ensurePage();
    const int target = qMax(column, 1) - 1;
    if (current_.size() > target)
        endLine();
    if (current_.size() < target)
        current_ += QString(target - current_.size(), QLatin1Char(' '));
    lineOpen_ = true;
}

void PrintDocument::text(const QString& s)
{
    ensurePage();
    current_ += s;
    lineOpen_ = true;
}

void PrintDocument::endLine()
{
    ensurePage();
    pages_.last().lines.append(current_);
    current_.clear();
    lineOpen_ = false;
}

void PrintDocument::line(const QString& s)
{
    text(s);
    endLine();
}

void PrintDocument::newPage()
{
    // An eject with a line still open prints that line on the page being left.
    if (lineOpen_)
        endLine();
    ensurePage();
    pendingEject_ = true;
}

int PrintDocument::page() const
{
    return qMax(1, static_cast<int>(pages_.size()) + (pendingEject_ ? 1 : 0));
}

void PrintDocument::end()
{
    if (lineOpen_)
        endLine();
    pendingEject_ = false;
}

QString PrintDocument::pageText(int index) const
{
    if (index < 0 || index >= pages_.size())
        return QString();
    return pages_.at(index).lines.join(QLatin1Char('\n'));
}

void SetPrintFont(SharedState& state, PrintDocument& document)
{
    document.line();
    if (state.PtrFontOpt == 1) {
        document.setFont(PrintFont::CourierNew11);
        state.PageLines = 56;
        return;
    }
    // 0 keeps the printer's standard font; any other value, which only an edited
    // settings file can hold, is treated the same way.
    state.PageLines = 53;
}

void EndPrintDoc(App& app, PrintDocument& document)
{
    document.newPage();
    document.end();
    app.printer.print(document);
}

QString documentText(const PrintDocument& document)
{
    QString out;
    const QList<PrintPage>& pages = document.pages();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out += QLatin1Char('\f');
        for (const QString& l : pages.at(p).lines) {
            out += l;
            out += QLatin1Char('\n');
        }
    }
    return out;
}
