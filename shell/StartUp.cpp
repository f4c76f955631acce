#include "shell/StartUp.h"

#include "core/App.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "platform/Navigator.h"

#include <QDir>

void StartUp(App& app, Navigator& nav)
{
    nav.setCaption(Program::MenuCaption);
    // The settings file, the help file and the first file dialog are all found here.
    QDir::setCurrent(app.programFolder);
    SharedState& s = app.state;
    s.sizeTables();
    Settings::ReadSettings(s, QDir(app.programFolder).filePath(QString::fromLatin1(Settings::FileName)));
    s.NumCols = static_cast<qint16>(s.PersPicks + 2);
    s.HighNum = s.PersHigh;
}
