// Saves a small investment sheet to the path given, the way Save File does, and
// prints the messages shown and whether the file was written. tst_invfailedsaves
// runs it as an unprivileged user, since root may write into any folder.
#include "TestApp.h"

#include "core/Cell.h"
#include "invest/engine/InvFile.h"
#include "invest/engine/InvSheet.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    TestApp t;
    InvSheet::emptySheet(t.state);
    t.state.InvData.at(1, 0) = Cell::text(QStringLiteral("Tickets"));
    t.state.InvData.at(1, 1) = Cell::number(-10);
    InvSheet::Recalc(t.state);
    t.dialogs.answerFiles({QString::fromLocal8Bit(argv[1])});
    const bool written = InvFile::SaveSheetFile(t.app);
    QStringList shown;
    for (int n : t.dialogs.messages)
        shown << QString::number(n);
    std::printf("messages=%s written=%d\n", qPrintable(shown.join(QLatin1Char(','))), int(written));
    return 0;
}
