#pragma once

#include <QString>

struct App;
struct DrawDatabase;
struct SharedState;

// Runs the open or save dialog that FileDlgMode asks for (FileDlg::OpenDatabase ..
// FileDlg::SaveSheet) and sets FilePath; a cancel sets FileDlgMode to FileDlg::Cancelled
// and empties FilePath. Any other mode does nothing.
void FileDirectory(App& app);

// The main menu's "Open a File from Disk" and "Save File to Disk": the file dialog,
// reading or writing the .Lto file, and the messages. The menu hides itself before and
// shows the next window after.
void LoadDatabaseFile(App& app);
// The same open without the dialog, for a file named on the command line: true when
// the file was read, false when its messages were shown and the database emptied.
bool LoadDatabaseFrom(App& app, const QString& path);
void SaveDatabaseFile(App& app);

// Moving a database between the shared state and its file form.
DrawDatabase databaseFromState(const SharedState& state);
void installDatabase(SharedState& state, const DrawDatabase& database);
void installDatabase(SharedState& state, DrawDatabase&& database);
// Empties the database in memory as a failed load does.
void emptyDatabase(SharedState& state);
