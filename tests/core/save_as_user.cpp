// Saves a small database to the path given, the way the main menu's save does, and
// prints the messages shown and DbChanged afterwards. tst_failedsaves runs it as an
// unprivileged user, since root may write into any folder.
#include "TestApp.h"

#include "core/DatabaseFiles.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    TestApp t;
    t.loadRecords(6, 49, {{QDate(2004, 1, 3), {3, 11, 19, 27, 35, 48}}, {QDate(2004, 1, 7), {5, 6, 20, 31, 40, 44}}});
    t.state.DbChanged = 1;
    t.dialogs.answerFiles({QString::fromLocal8Bit(argv[1])});
    SaveDatabaseFile(t.app);
    QStringList shown;
    for (int n : t.dialogs.messages)
        shown << QString::number(n);
    std::printf("messages=%s dbchanged=%d\n", qPrintable(shown.join(QLatin1Char(','))), int(t.state.DbChanged));
    return 0;
}
